set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/protocol_test.cpp PROPERTIES
  COMPILE_DEFINITIONS "WIRE_SAMPLES=\"${CMAKE_CURRENT_LIST_DIR}/wire_samples.json\"")
