// The label window's title: the tests and benchmarks find the label by it.
#pragma once

constexpr char kLabelTitle[] = "PailwickLabelWnd";
