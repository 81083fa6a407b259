target_link_libraries(${name} PRIVATE playing)
target_compile_definitions(${name} PRIVATE SERVER_PROGRAM="$<TARGET_FILE:brineluck-server>"
                                           PLAYTEST_PROGRAM="$<TARGET_FILE:playtest>")
add_dependencies(${name} brineluck-server playtest)
