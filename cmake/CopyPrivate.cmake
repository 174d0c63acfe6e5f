# cmake -DSOURCE=<file> -DFOLDER=<folder> -P CopyPrivate.cmake
# Copies a file into a folder, readable and writable by its owner only.
get_filename_component(_name ${SOURCE} NAME)
file(COPY_FILE ${SOURCE} ${FOLDER}/${_name})
file(CHMOD ${FOLDER}/${_name} PERMISSIONS OWNER_READ OWNER_WRITE)
