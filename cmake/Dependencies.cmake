find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Qml Quick Quick3D Network NetworkAuth WebSockets HttpServer Multimedia Pdf Sql Svg Test)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(library bullet libcurl opus speexdsp vpx libcrypto)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()
