# Libraries of the sheet export: libxlsxwriter (XLSX) and libreadstat (SPSS).
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
# Debian's libreadstat-dev ships no pkg-config file; use one when present,
# else find the header and the library.
pkg_check_modules(READSTAT IMPORTED_TARGET readstat)
if(READSTAT_FOUND)
    add_library(Korvane::ReadStat ALIAS PkgConfig::READSTAT)
else()
    find_path(READSTAT_INCLUDE_DIR readstat.h REQUIRED)
    find_library(READSTAT_LIBRARY readstat REQUIRED)
    add_library(Korvane::ReadStat UNKNOWN IMPORTED)
    set_target_properties(Korvane::ReadStat PROPERTIES
        IMPORTED_LOCATION ${READSTAT_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${READSTAT_INCLUDE_DIR})
endif()
