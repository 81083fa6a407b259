target_compile_definitions(${name} PRIVATE SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
                                           SERVER_PROGRAM="$<TARGET_FILE:brineluck-server>")
add_dependencies(${name} brineluck-server)
