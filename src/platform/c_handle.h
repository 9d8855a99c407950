#pragma once

#include <memory>

template <auto close>
struct CloseWith {
    void operator()(auto* handle) const { close(handle); }
};

/// Owns a C library's handle: `CHandle<sqlite3_stmt, sqlite3_finalize>`.
template <class T, auto close>
using CHandle = std::unique_ptr<T, CloseWith<close>>;
