# Copies the static installation files (everything in this folder except the
# build scripts) into DEST, keeping files that are already there and newer.
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry ${entries})
    # Build scripts, the report layouts and the help sources (installed as
    # the report projects and help books built from them) stay behind.
    if(entry MATCHES "^(CMakeLists\\.txt|layout\\.cmake|reportproject\\.cmake|helpbook\\.cmake|reports|help)$")
        continue()
    endif()
    if(IS_DIRECTORY ${SOURCE}/${entry})
        file(COPY ${SOURCE}/${entry} DESTINATION ${DEST} PATTERN ".gitkeep" EXCLUDE)
    else()
        file(COPY ${SOURCE}/${entry} DESTINATION ${DEST})
    endif()
endforeach()
