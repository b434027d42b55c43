# Fails unless a settings file a person edited survives: installing the
# build tree (BUILD_DIR) again into a prefix that holds an edited
# keldo-plugins.ini keeps it, the shipped file (SOURCE) coming beside it as
# keldo-plugins.ini.example; and the build's copy step (COPY_SCRIPT) keeps an
# edited copy while a copy nobody touched follows the shipped file.
# Also checks mode 0600, unless a third argument says the mode is the site's.
# A staged install (DESTDIR) does the same under DESTDIR.
function(expect_same file expected)
  file(READ "${file}" got)
  file(READ "${expected}" want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${file} is not ${expected}:\n${got}")
  endif()
  if(ARGC GREATER 2)
    return()
  endif()
  execute_process(COMMAND stat -c %a "${file}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "600")
    message(FATAL_ERROR "${file} has mode ${mode}, expected 600")
  endif()
endfunction()

function(install_settings prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component settings
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the settings file failed")
  endif()
endfunction()

# A staged install (a package's): DESTDIR in front of the prefix.
function(install_settings_staged destdir prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
    ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component settings
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the settings file into ${destdir} failed")
  endif()
endfunction()

function(copy_settings source target)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DTARGET=${target} -DSTAMP=${SCRATCH}/built/stamp
    -P ${COPY_SCRIPT} RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "copying the settings file failed")
  endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/built)
file(WRITE ${SCRATCH}/edited.ini "[database]\nserver_name = /srv/keldo/site.db\nuser_name = SITE\n")
file(READ ${SOURCE} shipped)
file(WRITE ${SCRATCH}/newer.ini "${shipped}; a key the next version adds\n")

# Installing: the shipped file where there is none, then the site's kept.
set(installed ${SCRATCH}/prefix/lib/keldo)
install_settings(${SCRATCH}/prefix)
expect_same(${installed}/keldo-plugins.ini ${SOURCE})
expect_same(${installed}/keldo-plugins.ini.example ${SOURCE})
file(COPY_FILE ${SCRATCH}/edited.ini ${installed}/keldo-plugins.ini)
install_settings(${SCRATCH}/prefix)
expect_same(${installed}/keldo-plugins.ini ${SCRATCH}/edited.ini "its mode is the site's")
expect_same(${installed}/keldo-plugins.ini.example ${SOURCE})
# The site's link to settings elsewhere is kept, also while what it leads
# to is not there (a share not mounted yet), and nothing is written there.
file(REMOVE ${installed}/keldo-plugins.ini)
file(CREATE_LINK ${SCRATCH}/share/keldo-plugins.ini ${installed}/keldo-plugins.ini SYMBOLIC)
install_settings(${SCRATCH}/prefix)
if(NOT IS_SYMLINK ${installed}/keldo-plugins.ini OR EXISTS ${SCRATCH}/share)
  message(FATAL_ERROR "the install replaced the site's link to ${SCRATCH}/share/keldo-plugins.ini")
endif()
file(REMOVE ${installed}/keldo-plugins.ini)
install_settings(${SCRATCH}/prefix)
expect_same(${installed}/keldo-plugins.ini ${SOURCE})

# The build's copy: made, following the shipped file while untouched, kept
# once edited.
set(built ${SCRATCH}/built/keldo-plugins.ini)
copy_settings(${SOURCE} ${built})
expect_same(${built} ${SOURCE})
copy_settings(${SCRATCH}/newer.ini ${built})
expect_same(${built} ${SCRATCH}/newer.ini)
file(COPY_FILE ${SCRATCH}/edited.ini ${built})
copy_settings(${SOURCE} ${built})
expect_same(${built} ${SCRATCH}/edited.ini)
copy_settings(${SCRATCH}/newer.ini ${built})
expect_same(${built} ${SCRATCH}/edited.ini)
# A copy an older build made, without a stamp: kept unless its entries are
# the shipped file's.
file(REMOVE ${SCRATCH}/built/stamp)
copy_settings(${SOURCE} ${built})
expect_same(${built} ${SCRATCH}/edited.ini)
file(COPY_FILE ${SOURCE} ${built})
file(REMOVE ${SCRATCH}/built/stamp)
copy_settings(${SCRATCH}/newer.ini ${built})
expect_same(${built} ${SCRATCH}/newer.ini)

# A link beside the libraries is the site's: the build's copy replaces it
# not, also while it leads nowhere, nor changes the mode of what it leads to.
file(REMOVE ${built} ${SCRATCH}/built/stamp)
file(CREATE_LINK ${SCRATCH}/share/keldo-plugins.ini ${built} SYMBOLIC)
copy_settings(${SOURCE} ${built})
if(NOT IS_SYMLINK ${built} OR EXISTS ${SCRATCH}/share)
  message(FATAL_ERROR "the build's copy replaced the site's link to ${SCRATCH}/share/keldo-plugins.ini")
endif()
file(MAKE_DIRECTORY ${SCRATCH}/share)
file(COPY_FILE ${SCRATCH}/edited.ini ${SCRATCH}/share/keldo-plugins.ini)
file(CHMOD ${SCRATCH}/share/keldo-plugins.ini PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ)
copy_settings(${SOURCE} ${built})
if(NOT IS_SYMLINK ${built})
  message(FATAL_ERROR "the build's copy replaced the site's link to ${SCRATCH}/share/keldo-plugins.ini")
endif()
expect_same(${SCRATCH}/share/keldo-plugins.ini ${SCRATCH}/edited.ini "its mode is the site's")
execute_process(COMMAND stat -c %a ${SCRATCH}/share/keldo-plugins.ini OUTPUT_VARIABLE linked_mode
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT linked_mode STREQUAL "640")
  message(FATAL_ERROR "the build's copy changed the mode of the linked settings file to ${linked_mode}")
endif()
file(REMOVE ${built})

# A staged install puts both files under DESTDIR beside the libraries, and
# keeps an edited one found there.
set(staged ${SCRATCH}/stage${SCRATCH}/usr/lib/keldo)
install_settings_staged(${SCRATCH}/stage ${SCRATCH}/usr)
expect_same(${staged}/keldo-plugins.ini ${SOURCE})
expect_same(${staged}/keldo-plugins.ini.example ${SOURCE})
file(GLOB_RECURSE doubled ${SCRATCH}/stage${SCRATCH}/stage/*)
if(doubled)
  message(FATAL_ERROR "the staged install wrote under a doubled path: ${doubled}")
endif()
file(COPY_FILE ${SCRATCH}/edited.ini ${staged}/keldo-plugins.ini)
install_settings_staged(${SCRATCH}/stage ${SCRATCH}/usr)
expect_same(${staged}/keldo-plugins.ini ${SCRATCH}/edited.ini "its mode is the site's")
if(EXISTS ${SCRATCH}/usr)
  message(FATAL_ERROR "the staged install wrote outside DESTDIR")
endif()

file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "edited settings files are kept")
