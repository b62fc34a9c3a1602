# cmake -P script: configures tests/cmake/QtGuard with GUARD_CASE and checks the outcome.
# EXPECT is "pass", or a regular expression the failed configure's message must match.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}"
          "-DRV5_CMAKE_DIR=${RV5_CMAKE_DIR}" "-DGUARD_CASE=${GUARD_CASE}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(REMOVE_RECURSE "${BINARY_DIR}")
if(EXPECT STREQUAL "pass")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Case ${GUARD_CASE} should configure, but failed:\n${output}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "Case ${GUARD_CASE} should fail to configure, but succeeded:\n${output}")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  if(NOT flat MATCHES "${EXPECT}")
    message(FATAL_ERROR "Case ${GUARD_CASE} failed without naming the chain '${EXPECT}':\n${output}")
  endif()
endif()
