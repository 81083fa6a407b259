# These tests start a JVM in their own process, with a stand-in for the Android host on its class path.
file(GLOB_RECURSE host_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.java)
set(host_classes ${CMAKE_CURRENT_BINARY_DIR}/android_host)
add_custom_command(OUTPUT ${host_classes}/com/keltrin/host/Player.class
  COMMAND ${JAVA_HOME}/bin/javac -d ${host_classes} ${host_sources}
  DEPENDS ${host_sources})
target_sources(${name} PRIVATE ${host_classes}/com/keltrin/host/Player.class)
target_link_libraries(${name} PRIVATE jni_headers ${CMAKE_DL_LIBS})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/android_channel_test.cpp PROPERTIES
  COMPILE_DEFINITIONS "JVM_LIBRARY=\"${JAVA_HOME}/lib/server/libjvm.so\";HOST_CLASSES=\"${host_classes}\"")
