#pragma once

#include <exception>

namespace lf {

class Component;

/// Logs, as an error, an exception that left `component`.
void ReportFault(const Component& component, const std::exception& fault);

/// Runs a step of `component`. An exception that leaves it is logged, and the frame goes on.
template <class Step>
void Guard(const Component& component, const Step& step) {
  try {
    step();
  } catch (const std::exception& fault) {
    ReportFault(component, fault);
  }
}

}  // namespace lf
