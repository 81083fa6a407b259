target_link_libraries(${name} PRIVATE playing)
target_compile_definitions(${name} PRIVATE SERVER_PROGRAM="$<TARGET_FILE:brineluck-server>"
                                           PLAYTEST_PROGRAM="$<TARGET_FILE:playtest>")
add_dependencies(${name} brineluck-server playtest)
# The check-in's tests play the game on a server that they speak for.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/shell/shell_fixture.cpp)
