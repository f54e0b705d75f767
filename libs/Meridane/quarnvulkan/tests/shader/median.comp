#version 450
// Runs the deghosting blend's median on a list of cases: case i holds its value count n
// (3 to 15) and its values; result i is their upper median.

layout(local_size_x = 64) in;

#include "blend.median.frag"

struct Case {
  int count;
  float values[MAX_MEDIAN_VALUES];
};

layout(std430, set = 0, binding = 0) readonly buffer Cases { Case cases[]; };
layout(std430, set = 0, binding = 1) writeonly buffer Results { float results[]; };

void main() {
  uint i = gl_GlobalInvocationID.x;
  if (i >= cases.length()) return;
  float values[MAX_MEDIAN_VALUES];
  for (int k = 0; k < MAX_MEDIAN_VALUES; ++k) values[k] = cases[i].values[k];
  results[i] = upperMedian(values, cases[i].count);
}
