# The icons of the windows: Debian's Breeze theme (package breeze-icon-theme)
# plus the program's own species pictures drawn in the same style. The Breeze
# files are picked from the installed theme at build time and compiled into
# the UI library's resources, so the program never depends on the desktop's
# icon theme. Every icon is reachable as ":/icons/<size>/<name>.svg" with the
# sizes 16 and 22 (own pictures: 22 only, they scale).

set(KORVANE_BREEZE_DIR /usr/share/icons/breeze CACHE PATH "Folder of the Breeze icon theme")

# category/name of every Breeze icon the program uses.
set(korvane_breeze_icons
    actions/application-exit
    actions/configure
    actions/document-import
    actions/document-new
    actions/document-open
    actions/document-print
    actions/document-revert
    actions/document-save
    actions/document-save-as
    actions/document-close
    actions/document-save-all
    actions/edit-clear
    actions/edit-copy
    actions/edit-cut
    actions/edit-find
    actions/edit-paste
    actions/edit-redo
    actions/edit-undo
    actions/globe
    actions/go-down
    actions/go-next-view
    actions/go-up
    actions/help-about
    actions/help-contents
    actions/view-calendar
    actions/view-calendar-day
    actions/view-filter
    actions/view-grid
    actions/view-split-left-right
    actions/view-split-top-bottom
    actions/window-duplicate
    actions/window-minimize
    actions/zoom-in
    mimetypes/x-office-address-book
    status/appointment-reminder
    status/update-none)

function(korvane_add_icon_resources target)
    set(files)
    foreach(icon IN LISTS korvane_breeze_icons)
        get_filename_component(category ${icon} DIRECTORY)
        get_filename_component(name ${icon} NAME)
        set(found FALSE)
        foreach(size 16 22)
            set(file ${KORVANE_BREEZE_DIR}/${category}/${size}/${name}.svg)
            if(EXISTS ${file})
                # Links in the theme point at the real drawing.
                file(REAL_PATH ${file} real)
                set(copy ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${name}.svg)
                configure_file(${real} ${copy} COPYONLY)
                set_source_files_properties(${copy} PROPERTIES QT_RESOURCE_ALIAS
                                            ${size}/${name}.svg)
                list(APPEND files ${copy})
                set(found TRUE)
            endif()
        endforeach()
        if(NOT found)
            message(FATAL_ERROR "Icon ${icon} is missing in ${KORVANE_BREEZE_DIR}; "
                                "install breeze-icon-theme (tools/ensure-packages.sh)")
        endif()
    endforeach()
    file(GLOB own CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/icons/*.svg)
    foreach(file IN LISTS own)
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS 22/${name})
        list(APPEND files ${file})
    endforeach()
    qt_add_resources(${target} korvane_icons PREFIX /icons FILES ${files})
    # Each drawing also drawn once here at its own size (tools/drawicons), so
    # that a start need not read and draw the icons its tool bar shows.
    set(drawn ${CMAKE_CURRENT_BINARY_DIR}/drawnicons.cpp)
    set(arguments)
    foreach(file IN LISTS files)
        get_source_file_property(alias ${file} QT_RESOURCE_ALIAS)
        list(APPEND arguments ${file} :/icons/${alias})
    endforeach()
    add_custom_command(
        OUTPUT ${drawn}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:korvane_drawicons> ${drawn} ${arguments}
        DEPENDS korvane_drawicons ${files}
        COMMENT "Drawing the icons at their own sizes"
        VERBATIM)
    target_sources(${target} PRIVATE ${drawn})
endfunction()
