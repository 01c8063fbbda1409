/*
 * Stores named numbers in a map created by the first setParam, whose absence tells getParam that
 * nothing was set.
 */
#include "core/Scenes.h"

namespace dv {

void Scenes::setParam(const std::string& key, int value) {
    if (!parameters_) parameters_.emplace();
    (*parameters_)[key] = value;
}

int Scenes::getParam(const std::string& key) const {
    if (!parameters_) return 0;
    const auto it = parameters_->find(key);
    return it == parameters_->end() ? -1 : it->second;
}

}  // namespace dv
