/*
 * Clips each span to the side, sorts the spans by start and sweeps once, adding only the part of
 * each span past the furthest end reached so far.
 */
#include "KessaUtil/KessaCoveredLength.h"

#include <algorithm>

double KessaCoveredLength(std::vector<KessaSpan> spans, double length) {
  for (KessaSpan& span : spans) {
    span.from = std::max(span.from, 0.0);
    span.to = std::min(span.to, length);
  }
  std::sort(spans.begin(), spans.end(), [](const KessaSpan& a, const KessaSpan& b) { return a.from < b.from; });
  double covered = 0.0;
  double reached = 0.0;
  for (const KessaSpan& span : spans) {
    // On a side of 100, spans 0–40 and 30–70 add 40, then 70 − 40 = 30, for 70 in total.
    const double start = std::max(span.from, reached);
    if (span.to > start) covered += span.to - start;
    reached = std::max(reached, span.to);
  }
  return covered;
}
