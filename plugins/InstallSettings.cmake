# Installs the settings file beside the installed libraries, mode 0600 (it
# holds the log-in and the role password), only where there is none: a
# site's own settings survive a reinstall. The shipped file goes beside it as
# keldo-plugins.ini.example every time, for whoever wants its newer keys. A
# link there is the site's, also one that leads nowhere at the moment.
# Run by `cmake --install` (component settings) with KELDO_SETTINGS_SOURCE
# set to the shipped file.
# file(INSTALL) puts DESTDIR in front of its destination itself; the check
# for a file already there looks where it will write: under DESTDIR.
set(folder "${CMAKE_INSTALL_PREFIX}/lib/keldo")
set(permissions PERMISSIONS OWNER_READ OWNER_WRITE)
file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${KELDO_SETTINGS_SOURCE}" RENAME keldo-plugins.ini.example
     ${permissions})
set(installed "$ENV{DESTDIR}${folder}/keldo-plugins.ini")
if(EXISTS "${installed}")
  message(STATUS "Keeping: ${installed}")
elseif(IS_SYMLINK "${installed}")
  # The site's own link, to settings that are not there now (a share not
  # mounted yet): still the site's, so it stays.
  file(READ_SYMLINK "${installed}" target)
  message(STATUS "Keeping: ${installed} (a link to ${target}, which does not exist)")
else()
  file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${KELDO_SETTINGS_SOURCE}" ${permissions})
endif()
