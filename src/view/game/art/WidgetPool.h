#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kit/SourceLocation.h"

// Widgets of one kind kept by id, so that immediate-mode screens build each widget once per
// screen. Without an id the caller's source position is the id: one widget per call site.
template <class W>
class WidgetPool {
public:
    W& get(const std::string& id, const kit::SourceLocation& where) { return *shared(id, where); }
    // The same widget, for callers by name that keep a reference of their own.
    const std::shared_ptr<W>& shared(const std::string& id, const kit::SourceLocation& where) {
        const std::string key = id.empty() ? callsite(where) : id;
        auto& slot = widgets_[key];
        if (!slot) slot = std::make_shared<W>();
        return slot;
    }
    // Releases every widget (release frees what the widget holds) and empties the pool.
    void clear(const std::function<void(W&)>& release) {
        for (auto& [key, w] : widgets_) release(*w);
        widgets_.clear();
    }
    void each(const std::function<void(W&)>& f) {
        for (auto& [key, w] : widgets_) f(*w);
    }
    std::size_t size() const { return widgets_.size(); }

    static std::string callsite(const kit::SourceLocation& where) {
        std::string file = where.file_name();
        const auto slash = file.find_last_of("/\\");
        if (slash != std::string::npos) file = file.substr(slash + 1);
        return file + "_" + std::to_string(where.line());
    }

private:
    std::map<std::string, std::shared_ptr<W>> widgets_;
};
