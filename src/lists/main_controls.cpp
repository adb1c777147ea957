/*
 * Builds the header sections anew at each call, left to right.
 */
#include "lists/main_controls.h"

namespace quorvex {

std::vector<HeaderSection> PostListLayoutSections() {
  return {{"Number", 60}, {"Name", 180}, {"Views", 70}, {"Post %", 70}, {"View %", 60}};
}

}  // namespace quorvex
