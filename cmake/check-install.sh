#!/bin/sh
# Installs a build into a scratch prefix, then builds and runs the example against that alone: once through the
# CMake package and once through pkg-config.
set -eu
build=$(cd "$1" && pwd)
examples=$(cd "$(dirname "$0")/../examples" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

cmake --install "$build" --prefix "$scratch/prefix"

cmake -S "$examples" -B with-cmake -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix"
cmake --build with-cmake
with-cmake/print_test_picture

PKG_CONFIG_PATH=$(dirname "$(find "$scratch/prefix" -name quorel.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046  # one word per flag
cc -std=c99 -o with-pkg-config "$examples/print_test_picture.c" $(pkg-config --cflags --libs quorel) \
    -DSAMPLE_DATA_DIR="\"$(pkg-config --variable=sampledatadir quorel)\""
LD_LIBRARY_PATH=$(pkg-config --variable=libdir quorel) ./with-pkg-config

echo '#include <quorel/interceptor.h>' | c++ -std=c++17 -fsyntax-only -x c++ -I"$scratch/prefix/include" -
