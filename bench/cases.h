// What is measured, and the share of memcpy's speed that it is meant to reach.
#pragma once

#include "page.h"

namespace quorel::bench {

// A case serves both the compressor alone and whole jobs: the fields choose the page, the method
// and its level, and the goals say how fast it should run on each picture.
struct Case {
    const char* name;
    Layout layout;
    TCompressionMethod method;
    uint32_t filterLevel;
    double goals[std::size(kPictures)]; // blank, drawing, photo

    // The enumerator itself is the index, so goals must keep the order of Picture: Drawing is 1
    // and reads the second number.
    double goalFor(Picture picture) const { return goals[static_cast<size_t>(picture)]; }
};

// Adaptative stands here twice, yet the benchmark names differ because the layout goes in front:
// RGB/compressor/Adaptative/blank and KCMY/compressor/Adaptative/blank.
inline constexpr Case kCompressorCases[] = {
    {"RLE", Layout::RGB, TCompressionMethod::RLE, 0, {0.6, 0.4, 0.15}},
    {"TIFF", Layout::RGB, TCompressionMethod::TIFF, 0, {0.6, 0.4, 0.15}},
    {"Delta", Layout::RGB, TCompressionMethod::Delta, 0, {0.6, 0.4, 0.03}},
    {"Adaptative", Layout::RGB, TCompressionMethod::Adaptative, 0, {0.6, 0.25, 0.1}},
    {"Bert", Layout::BGRX, TCompressionMethod::Bert, 0, {0.5, 0.35, 0.06}},
    {"Taos", Layout::BGRX, TCompressionMethod::Taos, 0, {0.5, 0.35, 0.06}},
    {"Kovra:0", Layout::RGB, TCompressionMethod::Kovra, 0, {0.6, 0.25, 0.06}},
    {"Kovra2:0", Layout::RGB, TCompressionMethod::Kovra2, 0, {0.6, 0.25, 0.06}},
    {"Kovra:16", Layout::RGB, TCompressionMethod::Kovra, 16, {0.6, 0.15, 0.04}},
    {"Kovra2:16", Layout::RGB, TCompressionMethod::Kovra2, 16, {0.6, 0.15, 0.04}},
    {"Adaptative", Layout::KCMY, TCompressionMethod::Adaptative, 0, {0.5, 0.07, 0.02}},
};

} // namespace quorel::bench
