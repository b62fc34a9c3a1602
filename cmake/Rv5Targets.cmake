# Helpers shared by the folders' CMakeLists.

# rv5_core_library(NAME ...sources): a computation library. The core never sees Qt: a core
# target that links a Qt target fails the configure step, so the split cannot wear away.
function(rv5_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  # The headers use C++20, so a project that links a core target compiles as C++20 too.
  target_compile_features(${name} PUBLIC cxx_std_20)
  set_property(GLOBAL APPEND PROPERTY RV5_CORE_TARGETS ${name})
endfunction()

# Called once at the end of the top-level file.
function(rv5_check_core_targets)
  get_property(cores GLOBAL PROPERTY RV5_CORE_TARGETS)
  foreach(core IN LISTS cores)
    get_target_property(libs ${core} LINK_LIBRARIES)
    get_target_property(ilibs ${core} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs ilibs)
      if(lib MATCHES "^Qt[0-9]*::")
        message(FATAL_ERROR "Core target ${core} links ${lib}; computation code stays free of Qt.")
      endif()
    endforeach()
  endforeach()
endfunction()
