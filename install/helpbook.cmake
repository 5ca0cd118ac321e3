# Stages one language's help book for qhelpgenerator: copies the pages of
# SOURCE/<LANGUAGE>/ and the shared style sheet into STAGE and writes the
# collection project beside them. Stops with an error naming every page of
# the topic list that the language folder lacks.
#   cmake -DSOURCE=<install/help> -DLANGUAGE=de -DSTAGE=<folder> -P helpbook.cmake
foreach(var SOURCE LANGUAGE STAGE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "helpbook.cmake: ${var} is not set")
    endif()
endforeach()

set(pages ${SOURCE}/${LANGUAGE})
file(STRINGS ${SOURCE}/topics.txt topics ENCODING UTF-8)
set(missing)
foreach(line IN LISTS topics)
    if(line STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE "\t.*$" "" page "${line}")
    if(NOT EXISTS ${pages}/${page})
        list(APPEND missing ${page})
    endif()
endforeach()
if(NOT EXISTS ${pages}/korvane4.qhp)
    list(APPEND missing korvane4.qhp)
endif()
if(missing)
    list(JOIN missing ", " missing_text)
    message(FATAL_ERROR "Help book '${LANGUAGE}': missing in ${pages}: ${missing_text}")
endif()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(GLOB entries RELATIVE ${pages} ${pages}/*)
foreach(entry IN LISTS entries)
    file(COPY ${pages}/${entry} DESTINATION ${STAGE})
endforeach()
file(COPY ${SOURCE}/help.css DESTINATION ${STAGE})

# The collection registers the book that the same run generates.
set(book korvane4_${LANGUAGE})
file(WRITE ${STAGE}/${book}.qhcp
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<QHelpCollectionProject version=\"1.0\">
    <docFiles>
        <generate>
            <file>
                <input>korvane4.qhp</input>
                <output>${book}.qch</output>
            </file>
        </generate>
        <register>
            <file>${book}.qch</file>
        </register>
    </docFiles>
</QHelpCollectionProject>
")
