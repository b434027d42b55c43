# Copies the settings file beside a built library, readable and writable by
# its owner only (mode 0600): it holds the log-in and the role password.
# A copy that a person edited is kept: the copy is replaced only while it is
# still what this script last put there (STAMP keeps that), and is made when
# there is none. The mode is set on every build, so that a copy an older
# build left readable by everyone is closed too.
# A symbolic link there is the site's (settings kept elsewhere, on a share
# that may not be mounted yet): it is neither replaced, also while it leads
# nowhere, nor the mode of what it leads to changed.
#   cmake -DSOURCE=<file> -DTARGET=<file> -DSTAMP=<file> -P CopySettings.cmake
if(IS_SYMLINK "${TARGET}")
  message(STATUS "Keeping the link ${TARGET} to the site's settings file (the shipped one is ${SOURCE})")
  return()
endif()

set(copy FALSE)
if(NOT EXISTS "${TARGET}")
  set(copy TRUE)
elseif(EXISTS "${STAMP}")
  file(SHA256 "${TARGET}" target_hash)
  file(SHA256 "${STAMP}" stamp_hash)
  # Unchanged since the last copy: it follows the shipped file.
  if(target_hash STREQUAL stamp_hash)
    set(copy TRUE)
  endif()
else()
  # A copy from before stamps were kept: taken as edited unless its entries
  # are the shipped file's (only comments differ).
  file(SHA256 "${TARGET}" target_hash)
  file(STRINGS "${TARGET}" target_entries REGEX "^[ \t]*[^;# \t]")
  file(STRINGS "${SOURCE}" source_entries REGEX "^[ \t]*[^;# \t]")
  if(target_entries STREQUAL source_entries)
    set(copy TRUE)
  endif()
endif()

if(copy)
  file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
  file(COPY_FILE "${SOURCE}" "${STAMP}" ONLY_IF_DIFFERENT)
else()
  file(SHA256 "${SOURCE}" source_hash)
  if(NOT target_hash STREQUAL source_hash)
    message(STATUS "Keeping the edited settings file ${TARGET} (the shipped one is ${SOURCE})")
  endif()
endif()
file(CHMOD "${TARGET}" PERMISSIONS OWNER_READ OWNER_WRITE)
if(EXISTS "${STAMP}")
  file(CHMOD "${STAMP}" PERMISSIONS OWNER_READ OWNER_WRITE)
endif()
