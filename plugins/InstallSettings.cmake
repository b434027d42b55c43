# Installs the settings file beside the installed libraries, mode 0600 (it
# holds the log-in and the role password), only where there is none: a
# site's own settings survive a reinstall. The shipped file goes beside it as
# keldo-plugins.ini.example every time, for whoever wants its newer keys.
# Run by `cmake --install` (component settings) with KELDO_SETTINGS_SOURCE
# set to the shipped file.
# file(INSTALL) puts DESTDIR in front of its destination itself; the check
# for a file already there looks where it will write: under DESTDIR.
set(folder "${CMAKE_INSTALL_PREFIX}/lib/keldo")
set(permissions PERMISSIONS OWNER_READ OWNER_WRITE)
file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${KELDO_SETTINGS_SOURCE}" RENAME keldo-plugins.ini.example
     ${permissions})
if(EXISTS "$ENV{DESTDIR}${folder}/keldo-plugins.ini")
  message(STATUS "Keeping: $ENV{DESTDIR}${folder}/keldo-plugins.ini")
else()
  file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${KELDO_SETTINGS_SOURCE}" ${permissions})
endif()
