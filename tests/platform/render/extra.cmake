set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/bitmap_test.cpp PROPERTIES
  COMPILE_DEFINITIONS "SMALL_JPEG=\"${CMAKE_CURRENT_LIST_DIR}/three_by_two.jpg\"")
