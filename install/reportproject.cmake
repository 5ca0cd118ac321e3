# Builds one report project file from its readable sources: every NAME.html
# of SOURCE becomes <report name="NAME"> of the project written to OUTPUT.
#   cmake -DSOURCE=install/reports/de -DLANGUAGE=de -DOUTPUT=.../kvn4de.rav -P reportproject.cmake
file(GLOB layouts ${SOURCE}/*.html)
list(SORT layouts)
set(text "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reportproject language=\"${LANGUAGE}\">\n")
foreach(layout ${layouts})
    get_filename_component(name ${layout} NAME_WE)
    file(READ ${layout} body)
    string(FIND "${body}" "]]>" bad)
    if(NOT bad EQUAL -1)
        message(FATAL_ERROR "${layout} must not contain ]]>")
    endif()
    string(APPEND text "<report name=\"${name}\"><![CDATA[${body}]]></report>\n")
endforeach()
string(APPEND text "</reportproject>\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
