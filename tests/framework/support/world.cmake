# Included by a folder's extra.cmake: every test of the program ${name} begins in a fresh framework world
# (framework_world.h).
target_sources(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/framework_world.cpp)
