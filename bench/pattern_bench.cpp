// Writing and reading a large pattern: 10,000 shapes of 12 named points.
// bytes_per_second is the size of the file; the in-memory cases measure the
// encoding alone, the file cases add the atomic save (with its flush to disk)
// and the whole-file read.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/pattern_file.h"

namespace {

vz::Drawing LargePattern() {
  vz::Drawing d = vz::MakeBlankDrawing();
  const char* const names[] = {"A", "B", "C", "甲", "乙", "丙"};
  for (int k = 0; k < 10000; ++k) {
    vz::Shape s;
    s.Kind = vz::kPolygon;
    s.FillColor = 0x80C0FF;
    s.LineColor = 0x202020;
    s.Vertices.emplace_back();
    for (int i = 0; i < 12; ++i) {
      vz::Vertex v;
      v.Name = std::string(names[(k + i) % 6]) + std::to_string(i) + ",0.2,0.3";
      v.X = static_cast<float>(k % 100) * 0.37f + i * 0.1f;
      v.Y = static_cast<float>(k / 100) * 0.29f - i * 0.05f;
      s.Vertices.push_back(v);
    }
    s.VertexCount = 12;
    vz::AddShape(d, std::move(s));
  }
  return d;
}

const vz::Drawing& Pattern() {
  static const vz::Drawing d = LargePattern();
  return d;
}

std::string Encoded() { return *vz::EncodePattern(vz::kPatternVersion, Pattern()); }

void BM_EncodePattern(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const vz::Result<std::string> bytes = vz::EncodePattern(vz::kPatternVersion, Pattern());
    if (!bytes.Ok()) state.SkipWithError(bytes.Error().c_str());
    size = bytes->size();
    benchmark::DoNotOptimize(bytes->data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_EncodePattern)->Unit(benchmark::kMillisecond);

void BM_DecodePattern(benchmark::State& state) {
  const std::string bytes = Encoded();
  for (auto _ : state) {
    const vz::Result<vz::PatternBytes> d = vz::DecodePattern(bytes);
    if (!d.Ok()) state.SkipWithError(d.Error().c_str());
    benchmark::DoNotOptimize(d->Record.ShapeCount);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodePattern)->Unit(benchmark::kMillisecond);

std::string BenchPath() {
  return (std::filesystem::temp_directory_path() /
          ("vzkit_pattern_bench_" + std::to_string(::getpid()) + ".vzl"))
      .string();
}

void BM_WritePatternFile(benchmark::State& state) {
  const std::string path = BenchPath();
  for (auto _ : state) {
    const vz::Status saved = vz::WritePatternFile(path, Pattern());
    if (!saved.Ok()) state.SkipWithError(saved.Error().c_str());
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
  std::remove(path.c_str());
}
BENCHMARK(BM_WritePatternFile)->Unit(benchmark::kMillisecond);

void BM_ReadPatternRecord(benchmark::State& state) {
  const std::string path = BenchPath();
  if (!vz::WritePatternFile(path, Pattern()).Ok()) state.SkipWithError("cannot write");
  // One read before timing: the first large allocations of a run pay for
  // the allocator settling its thresholds, which is not the reader's cost.
  (void)vz::ReadPatternRecord(path, 2);
  for (auto _ : state) {
    const vz::Result<vz::Drawing> d = vz::ReadPatternRecord(path, 2);
    if (!d.Ok()) state.SkipWithError(d.Error().c_str());
    benchmark::DoNotOptimize(d->ShapeCount);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadPatternRecord)->Unit(benchmark::kMillisecond);

}  // namespace
