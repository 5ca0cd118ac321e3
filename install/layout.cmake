# Copies the static installation files (everything in this folder except the
# build scripts) into DEST, keeping files that are already there and newer.
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry ${entries})
    # Build scripts, and the report layouts (installed as the report
    # projects built from them), stay behind.
    if(entry MATCHES "^(CMakeLists\\.txt|layout\\.cmake|reportproject\\.cmake|reports)$")
        continue()
    endif()
    if(IS_DIRECTORY ${SOURCE}/${entry})
        file(COPY ${SOURCE}/${entry} DESTINATION ${DEST} PATTERN ".gitkeep" EXCLUDE)
    else()
        file(COPY ${SOURCE}/${entry} DESTINATION ${DEST})
    endif()
endforeach()
