# stackfall_library(NAME [FOLDERS folder...] [FILES pattern...] [EXCEPT file...]
#                   [LINKS target...] [PRIVATE_LINKS target...])
#
# One layer of the code as a static library: the .cpp and .h files of the FOLDERS (with their
# subfolders) and those matched by the FILES patterns (one folder deep), relative to the
# project root, less the EXCEPT files and those an earlier library has already taken. A new file in a folder is
# picked up at the next build with no edit here.
#
# The layer's headers are visible only to code that links it: each is linked, by its path from
# the project root, into an include tree of the library's own in the build folder, and that
# tree is the library's public include directory. No library has the project root on its
# include path, so an #include of a header from a layer the library does not link (an upper
# one, or one beside it) fails to compile, and LINKS can name only what lies below.
#
# LINKS are the layers and libraries its headers need (public); PRIVATE_LINKS those only its
# sources need.
function(stackfall_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;FILES;EXCEPT;LINKS;PRIVATE_LINKS")
    set(found)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE matches CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
             ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND found ${matches})
    endforeach()
    foreach(pattern IN LISTS arg_FILES)
        file(GLOB matches CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
             ${PROJECT_SOURCE_DIR}/${pattern})
        list(FILTER matches INCLUDE REGEX "\\.(cpp|h)$")
        list(APPEND found ${matches})
    endforeach()
    get_property(taken GLOBAL PROPERTY STACKFALL_TAKEN_FILES)
    list(APPEND taken ${arg_EXCEPT})
    if(taken)
        list(REMOVE_ITEM found ${taken})
    endif()
    list(REMOVE_DUPLICATES found)
    set_property(GLOBAL APPEND PROPERTY STACKFALL_TAKEN_FILES ${found})

    set(tree ${CMAKE_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${tree})
    set(sources)
    foreach(file IN LISTS found)
        if(file MATCHES "\\.h$")
            get_filename_component(folder ${tree}/${file} DIRECTORY)
            file(MAKE_DIRECTORY ${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${file} ${tree}/${file} SYMBOLIC)
        else()
            list(APPEND sources ${PROJECT_SOURCE_DIR}/${file})
        endif()
    endforeach()
    file(MAKE_DIRECTORY ${tree})

    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${tree})
        target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS}
                                                                  stackfall_warnings)
        # The headers use C++20, so whoever includes them builds as C++20 too.
        target_compile_features(${name} PUBLIC cxx_std_20)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${tree})
        target_link_libraries(${name} INTERFACE ${arg_LINKS})
    endif()
endfunction()
