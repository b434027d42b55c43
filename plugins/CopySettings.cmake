# Copies the settings file beside a built library, readable and writable by
# its owner only (mode 0600): it holds the log-in and the role password.
# The mode is set on every build, so that a copy an older build left
# readable by everyone is closed too.
#   cmake -DSOURCE=<file> -DTARGET=<file> -P CopySettings.cmake
file(COPY_FILE ${SOURCE} ${TARGET} ONLY_IF_DIFFERENT)
file(CHMOD ${TARGET} PERMISSIONS OWNER_READ OWNER_WRITE)
