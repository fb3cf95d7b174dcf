#pragma once
// Writes PNG review sheets of the generated files into a folder.
#include <string>
#include <vector>

#include "assets.h"

namespace vx::assetgen {

// Returns the number of PNG files written; throws std::runtime_error on failure.
int write_review(const std::string& dir, const std::vector<AssetFile>& files);

// The money screens' pictures, alone and in place (review_money.cpp).
int write_money_review(const std::string& dir, const std::vector<AssetFile>& files);

}  // namespace vx::assetgen
