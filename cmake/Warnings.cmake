# Warnings apply to our own targets only, never to Qt's headers (they come in as system includes).
function(kestrune_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                             -Wconversion -Wsign-conversion
                                             -Wimplicit-fallthrough)
    if(KESTRUNE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
option(KESTRUNE_WERROR "Treat warnings as errors" OFF)
