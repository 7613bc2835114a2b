#pragma once

#include "shared/Module.h"

#include <cstdint>
#include <string>

// The phonetics lesson: the classification chart page, then the vowel
// triangle, until Finish (or the triangle's close box, unless g_Result holds
// Back); run from Lesson > Phonetics > Lesson.
void RunPhoneticsLesson();

// The chart page with the given chart and lesson text (shorter than 32,768
// bytes); it returns g_Result, which the page itself never writes.
PageResult ShowPhoneticsPage(const std::string& caption, const std::string& fileName, std::int16_t picture);

// The vowel-triangle page with the given lesson text (shorter than 32,768
// bytes); it returns the result its Back or Finish left in g_Result.
PageResult ShowTrianglePage(const std::string& caption, const std::string& fileName);
