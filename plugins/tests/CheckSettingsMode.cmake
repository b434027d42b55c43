# Fails unless the settings file has mode 0600 where the build put it
# (BUILT) and where installing the build tree (BUILD_DIR) into PREFIX puts it.
function(check_mode file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing")
  endif()
  execute_process(COMMAND stat -c %a ${file} OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT mode STREQUAL "600")
    message(FATAL_ERROR "${file} has mode ${mode}, expected 600")
  endif()
  message(STATUS "${file}: mode ${mode}")
endfunction()

check_mode(${BUILT})
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component settings
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing the settings file failed")
endif()
check_mode(${PREFIX}/lib/keldo/keldo-plugins.ini)
check_mode(${PREFIX}/lib/keldo/keldo-plugins.ini.example)
file(REMOVE_RECURSE ${PREFIX})
