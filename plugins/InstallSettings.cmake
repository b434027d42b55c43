# Installs the settings file beside the installed libraries, mode 0600 (it
# holds the log-in and the role password), only where there is none: a
# site's own settings survive a reinstall. The shipped file goes beside it as
# keldo-plugins.ini.example every time, for whoever wants its newer keys.
# Run by `cmake --install` (component settings) with KELDO_SETTINGS_SOURCE
# set to the shipped file.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/keldo")
set(permissions PERMISSIONS OWNER_READ OWNER_WRITE)
file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${KELDO_SETTINGS_SOURCE}" RENAME keldo-plugins.ini.example
     ${permissions})
if(EXISTS "${folder}/keldo-plugins.ini")
  message(STATUS "Keeping: ${folder}/keldo-plugins.ini")
else()
  file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${KELDO_SETTINGS_SOURCE}" ${permissions})
endif()
