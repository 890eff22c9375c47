# The JDK that the JNI host's tests run on and that compiles the Android app's Java sources.
# Debian links no default-java for FindJNI to look in, so the javac on the path names it,
# unless JAVA_HOME does.
find_package(Java 17 REQUIRED COMPONENTS Development)
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
  cmake_path(GET javac PARENT_PATH jdk_bin)
  cmake_path(GET jdk_bin PARENT_PATH JAVA_HOME)
endif()
