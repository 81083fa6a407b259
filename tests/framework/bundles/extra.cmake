target_link_libraries(${name} PRIVATE cooking)
include(${PROJECT_SOURCE_DIR}/tests/framework/support/world.cmake)
