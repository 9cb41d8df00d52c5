#pragma once

// The rows of a list file as the results list holds them, and back: the six
// fields as texts in the list's columns, with the hidden sort key rebuilt
// from the number. The core hands over and takes UTF-8.

#include <vector>

#include "app/list_file.h"
#include "ui/list/results_model.h"

namespace brisko::ui {

// A field that repeats the one above it (the category and the units of a
// run of conversions) shares that row's text instead of holding a copy.
std::vector<ResultsModel::Row> ToModelRows(const std::vector<ListRow>& rows);

std::vector<ListRow> ToListRows(const std::vector<ResultsModel::Row>& rows);

} // namespace brisko::ui
