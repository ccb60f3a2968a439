# The translation catalogues (po/*.po) become a table in the game library at build time. The
# step is a script rather than a program of the build, so that a cross build (the browser's)
# runs it on the host too.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB STACKFALL_CATALOGUES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(STACKFALL_CATALOGUE_TABLE ${CMAKE_CURRENT_BINARY_DIR}/generated/CatalogueTable.cpp)
add_custom_command(OUTPUT ${STACKFALL_CATALOGUE_TABLE}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/catalogue-table.py
            ${STACKFALL_CATALOGUE_TABLE} ${PROJECT_SOURCE_DIR}/po/stackfall.pot
            ${STACKFALL_CATALOGUES}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/catalogue-table.py ${PROJECT_SOURCE_DIR}/po/stackfall.pot
            ${STACKFALL_CATALOGUES}
    COMMENT "Compiling the translation catalogues")
target_sources(stackfall_content PRIVATE ${STACKFALL_CATALOGUE_TABLE})
