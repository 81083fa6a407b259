# The HTTP client's library is loaded only when the first request is made; once more, with one that cannot load.
set(broken_libcurl ${CMAKE_CURRENT_BINARY_DIR}/${name}_broken_libcurl)
file(WRITE ${broken_libcurl}/libcurl.so.4 "not a library")
set(test HttpRequest.GetsAndPostsOrFailsInAFrameWhenTheClientCannotLoad)
add_test(NAME ${test}/BrokenLibrary COMMAND ${name} --gtest_filter=${test})
set_tests_properties(${test}/BrokenLibrary PROPERTIES TIMEOUT 60
                     ENVIRONMENT "LD_LIBRARY_PATH=${broken_libcurl};BRINELUCK_BROKEN_LIBCURL=1")
