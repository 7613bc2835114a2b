#pragma once

// What the window benchmarks share: a clean program with the Qt backend
// installed, and one modal showing of a window, measured from the command
// that opens it until it has been painted and left. The sample letter table
// and a temporary current folder come from the tests' own helpers.

#include "script/SampleData.h"
#include "script/TempFolder.h"
#include "toolkit/Form.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <functional>
#include <string>

// The program as it starts, with the Qt backend installed, for the life of
// one benchmark. The shared variables outlast it, for the benchmark to check
// what its windows left there.
class BenchProgram {
public:
    BenchProgram();
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    tk::qt::QtBackend& backend() { return backend_; }

private:
    tk::qt::QtBackend backend_;
};

// Opens a window modally through `show` and, from a zero timer once its
// modal loop runs, hands `whileUp` the form shown last and its window;
// `whileUp` must leave the window. Its widgets wait for Qt to delete them.
void WhileShown(BenchProgram& program, const std::function<void()>& show,
                const std::function<void(tk::Form&, tk::qt::FormWindow&)>& whileUp);

// The window `show` opens, painted whole once it is up, then left by
// `leave` (a click of one of its buttons) through the dispatch point; its
// widgets are deleted before it returns, and count in the time.
void PaintAndLeave(BenchProgram& program, const std::function<void()>& show,
                   const std::function<void(tk::Form&)>& leave);
