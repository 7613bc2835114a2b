#pragma once

// The introduction to the language: 15 pages, text pages and picture-and-text
// pages, with Quit, Back and Next; run from Lesson > Introduction. It saves
// nothing; g_Result holds the last page's result when it returns.
void RunIntroduction();
