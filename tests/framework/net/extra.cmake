include(${PROJECT_SOURCE_DIR}/tests/framework/support/world.cmake)
