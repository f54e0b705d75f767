// The accuracy matrix: map_from_images with its production defaults (the same for every survey)
// on a designed set of rendered truth surveys, each map scored against its truth. The surveys
// come from the independent generator truthsurvey.py (beside the team's sample data in
// tools/truthsurvey) and from the project's own generators (the survey over relief, the thermal
// flight): a centre cell, cells that each move one axis (seed, lens distortion, altitude,
// forward and side overlap, GPS noise, relief), a small survey, the lens given exactly by a
// camera file, and a few hard combinations.
//
// Each cell's counters: the map's scale error in percent and its relative RMS and 90th
// percentile inside the flown area in GSD (tile shifts less one global offset, the truth laid
// where the GPS layout puts it; tiles whose shift is ambiguous left out and counted), the
// elevation's bias and median absolute error about it where two or more true frames see the
// ground and where one alone does, the images mapped of those given and the run's wall time;
// for truthsurvey.py's cells also what its score.py says. After
// the cells, every cell is reported worst first beside its goals, in markdown, on standard
// output and into $QUARN_ACCURACY_MATRIX_REPORT (default: the bench work folder's
// accuracy-matrix.md).
//
// Surveys are rendered once into $QUARN_SURVEY_CACHE (default: the bench work folder's
// surveys), at most $QUARN_SURVEY_RENDERS (default 4) at a time, before the first cell runs;
// a later run only maps and scores. $QUARN_ACCURACY_MATRIX=quick runs four cells (the centre,
// the small survey, 10 % side overlap, the thermal flight); --benchmark_filter chooses too
// (--benchmark_filter=ts-side10/ runs one cell).
// Mapping and scoring go in forked children of this process, which sets no library up itself.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "Meridane/pipeline/testing/ThermalSurvey.h"
#include "Meridane/stitching/testing/MapScore.h"
#include "Meridane/stitching/testing/ReliefSurvey.h"
#include "SurveyCache.h"
#include "SurveyTruth.h"
#include "map_from_images/map_from_images_lib.h"

namespace {

namespace fs = std::filesystem;
namespace truth = quarn::stitching::testing;
using quarn::bench::CachedSurvey;
using quarn::bench::digestOf;
using quarn::bench::fileText;
using quarn::pipeline::testing::ThermalSurveySetup;

constexpr std::uint64_t kMapThreads = 8;
// Tiles of 256 map pixels (5 to 10 m on the ground) look for a shift up to a quarter tile: the
// maps of these surveys are off by up to 100 GSD, and tiles of 128 left the worst out and read
// the small survey's map 0.2 % large where score.py's tiles read it 1 % small. The thermal
// flight's 640 x 512 frames of 5 cm keep the tiles of its tests, 128 pixels (6 m).
constexpr long kTilePx = 256;
constexpr long kThermalTilePx = 128;
// A tile whose correlation peak is not at least this many times the strongest one outside its
// neighbourhood has two readings of its shift (pale, low-contrast ground; objects shown twice)
// and is left out: which one it reads would otherwise decide a cell's RMS.
constexpr double kMinPeakRatio = 1.5;
constexpr std::size_t kRenderThreads = 4;  // of each of the project's generators' renders
// Leaving any one image out may move a map's scale by at most this much.
constexpr double kSingleImageScaleGoalPercent = 0.3;

const std::string kTruthSurveyTool = std::string(QUARN_SHARED_DATA_DIR) + "/../tools/truthsurvey";
const std::string kPython = "/usr/bin/python3";  // Debian's, with numpy, OpenCV and GDAL
const std::string kWork = std::string(QUARN_BENCH_WORK_DIR) + "/accuracy-matrix";

// ---- the cells ----

enum class Generator { TRUTH_SURVEY, RELIEF_SURVEY, THERMAL_SURVEY };

// truthsurvey.py's options, every one given so that its own defaults do not matter.
const std::vector<std::pair<std::string, double>> kTruthSurveyDefaults = {
    {"seed", 7},        {"alt", 60},       {"width", 120},       {"height", 90},
    {"gsd", 0.02},      {"forward", 0.75}, {"side", 0.70},       {"gps-sigma", 1.5},
    {"alt-sigma", 2.0}, {"quality", 92},   {"k1", -0.012},       {"k2", 0.008},
    {"p1", 0.0005},     {"p2", -0.0003},   {"relief-scale", 1.0}};

struct Cell {
  std::string name;
  Generator generator = Generator::TRUTH_SURVEY;
  std::map<std::string, double> options;  // truthsurvey.py's, over kTruthSurveyDefaults
  truth::ReliefSurveySetup relief;
  ThermalSurveySetup thermal;
  bool exactLens = false;  // mapped with the lens it was rendered with given by --camera-file
  bool quick = false;

  double option(const std::string& name) const {
    const auto it = options.find(name);
    if (it != options.end()) return it->second;
    for (const auto& [key, value] : kTruthSurveyDefaults) {
      if (key == name) return value;
    }
    throw std::logic_error("no option " + name);
  }
  Eigen::Matrix<double, 5, 1> truthSurveyLens() const {
    Eigen::Matrix<double, 5, 1> brown;
    brown << option("k1"), option("k2"), option("p1"), option("p2"), 0.0;
    return brown;
  }
};

Cell truthSurveyCell(const std::string& name, std::map<std::string, double> options,
                     bool quick = false) {
  Cell cell;
  cell.name = name;
  cell.options = std::move(options);
  cell.quick = quick;
  return cell;
}

// Real lenses: barrel distortion with a smaller k2 of the other sign, pincushion likewise,
// decentring of a few 1e-4.
const std::map<std::string, double> kStrongBarrel = {
    {"k1", -0.03}, {"k2", 0.02}, {"p1", 0.0008}, {"p2", -0.0005}};
const std::map<std::string, double> kPincushion = {
    {"k1", 0.03}, {"k2", -0.02}, {"p1", -0.0004}, {"p2", 0.0006}};

std::map<std::string, double> with(std::map<std::string, double> options,
                                   const std::map<std::string, double>& more) {
  for (const auto& [key, value] : more) options[key] = value;
  return options;
}

// The flight plan of the project's survey tests, on full frames, with the lens in the frames'
// calibration tags or known only as the database describes the camera.
truth::ReliefSurveySetup djiFlight(bool calibrated) {
  truth::ReliefSurveySetup setup = truth::djiFlightPlan();
  setup.calibratedCamera = calibrated;
  return setup;
}

Cell reliefCell(const std::string& name, const truth::ReliefSurveySetup& setup) {
  Cell cell;
  cell.name = name;
  cell.generator = Generator::RELIEF_SURVEY;
  cell.relief = setup;
  return cell;
}

// The thermal tests' flight of 30 H20T frames over ±7 m of relief with a flight's noise.
Cell thermalCell(const std::string& name, unsigned seed, bool quick = false) {
  Cell cell;
  cell.name = name;
  cell.generator = Generator::THERMAL_SURVEY;
  cell.quick = quick;
  cell.thermal = quarn::pipeline::testing::reliefFlight(seed);
  return cell;
}

// A copy of the cell `name`, named with `suffix` after it and left out of the quick run.
Cell variantOf(const std::vector<Cell>& cells, const std::string& name, const std::string& suffix) {
  const auto same = [&name](const Cell& cell) { return cell.name == name; };
  Cell variant = *std::find_if(cells.begin(), cells.end(), same);
  variant.name += suffix;
  variant.quick = false;
  return variant;
}

// Low flights fly a smaller area so that no cell renders more than about 60 frames; the 120 m
// flight's truth raster is 3 cm, its frames' GSD 3.9 cm, to keep the generator's memory in
// bounds.
std::vector<Cell> allCells() {
  const std::map<std::string, double> low = {{"alt", 40}, {"width", 80}, {"height", 60}};
  std::vector<Cell> cells = {
      truthSurveyCell("ts-centre-s7", {}, true),
      truthSurveyCell("ts-centre-s8", {{"seed", 8}}),
      truthSurveyCell("ts-centre-s9", {{"seed", 9}}),
      truthSurveyCell("ts-barrel-k1-0.03", kStrongBarrel),
      truthSurveyCell("ts-pincushion-k1+0.03", kPincushion),
      truthSurveyCell("ts-no-distortion", {{"k1", 0}, {"k2", 0}, {"p1", 0}, {"p2", 0}}),
      truthSurveyCell("ts-alt40", low),
      truthSurveyCell("ts-alt120", {{"alt", 120}, {"gsd", 0.03}}),
      truthSurveyCell("ts-forward65", {{"forward", 0.65}}),
      truthSurveyCell("ts-forward85", {{"forward", 0.85}, {"height", 60}}),
      truthSurveyCell("ts-side10", {{"side", 0.10}}, true),
      truthSurveyCell("ts-side40", {{"side", 0.40}}),
      truthSurveyCell("ts-side75", {{"side", 0.75}, {"width", 100}}),
      truthSurveyCell("ts-gps0.5", {{"gps-sigma", 0.5}, {"alt-sigma", 0.7}}),
      truthSurveyCell("ts-gps3", {{"gps-sigma", 3}, {"alt-sigma", 4}}),
      truthSurveyCell("ts-flat", {{"relief-scale", 0}}),
      truthSurveyCell("ts-relief2", {{"relief-scale", 2}}),
      truthSurveyCell("ts-small",
                      {{"width", 40}, {"height", 30}, {"k1", -0.02}, {"relief-scale", 0.5}}, true),
      truthSurveyCell("ts-hard-alt40-barrel-relief2",
                      with(with(low, kStrongBarrel), {{"relief-scale", 2}})),
      truthSurveyCell(
          "ts-hard-gps3-pincushion-fw65-side40",
          with(kPincushion,
               {{"gps-sigma", 3}, {"alt-sigma", 4}, {"forward", 0.65}, {"side", 0.40}})),
      truthSurveyCell("ts-hard-alt100-fw65-side10",
                      {{"alt", 100}, {"forward", 0.65}, {"side", 0.10}}),
      reliefCell("relief-standard", truth::ReliefSurveySetup{}),
      reliefCell("relief-dji-lens-tags", djiFlight(true)),
      reliefCell("relief-dji-database-lens", djiFlight(false)),
      thermalCell("thermal-s7", 7, true),
      thermalCell("thermal-s12", 12),
  };
  // The narrow side overlaps and the hard combinations once more on a second seed: their figures
  // turn on a few tiles over steep ground and on ties in a narrow band, and a change to the
  // features as small as ten fewer a frame moves them by up to 5.6 GSD on one seed alone.
  for (const char* name : {"ts-side10", "ts-hard-alt40-barrel-relief2",
                           "ts-hard-gps3-pincushion-fw65-side40", "ts-hard-alt100-fw65-side10"}) {
    Cell reseeded = variantOf(cells, name, "-s8");
    reseeded.options["seed"] = 8;
    cells.push_back(reseeded);
  }
  // the centre's first two seeds once more, their lens given exactly, and the strips at 100 m
  // on both seeds, whose poses only the images can unbend once the lens is held
  for (const char* name : {"ts-centre-s7", "ts-centre-s8", "ts-hard-alt100-fw65-side10",
                           "ts-hard-alt100-fw65-side10-s8"}) {
    Cell exact = variantOf(cells, name, "-lens-file");
    exact.exactLens = true;
    cells.push_back(exact);
  }
  return cells;
}

const std::vector<Cell>& cells() {
  static const std::vector<Cell> all = allCells();
  return all;
}

// ---- the goals ----

struct Goals {
  double scalePercent = 0.1;
  double rmsGsd = 2.0;
  double biasM = 0.3;
  double medianErrorM = 0.15;
  bool everyImage = false;
};

Goals goalsOf(const Cell& cell) {
  Goals goals;
  if (cell.generator == Generator::THERMAL_SURVEY) {
    goals.scalePercent = 0.5;
    goals.biasM = 1.0;
  }
  // the project's survey over relief tags its lens calibration into its frames
  const bool lensGiven = cell.exactLens || (cell.generator == Generator::RELIEF_SURVEY &&
                                            cell.relief.calibratedCamera);
  if (lensGiven) goals.rmsGsd = 1.0;
  goals.everyImage = cell.generator == Generator::TRUTH_SURVEY && cell.option("side") <= 0.1;
  return goals;
}

// ---- the cache ----

std::string number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string describe(const truth::ReliefSurveySetup& s) {
  std::ostringstream text;
  text << std::setprecision(12) << "frameScale=" << s.frameScale << " model=" << s.model
       << " fullCols=" << s.fullCols << " fullRows=" << s.fullRows << " focalMm=" << s.focalMm
       << " sensorWidthMm=" << s.sensorWidthMm << " calibratedCamera=" << s.calibratedCamera
       << " lines=" << s.lines << " imagesPerLine=" << s.imagesPerLine
       << " heightAboveGroundM=" << s.heightAboveGroundM << " overTakeOff=" << s.overTakeOff
       << " altitudeSigmaM=" << s.altitudeSigmaM << " reliefM=" << s.reliefM
       << " forwardOverlap=" << s.forwardOverlap << " sideOverlap=" << s.sideOverlap
       << " gpsSigmaHorizontalM=" << s.gpsSigmaHorizontalM
       << " gpsSigmaVerticalM=" << s.gpsSigmaVerticalM << " attitudeSigmaDeg=" << s.attitudeSigmaDeg
       << " gimbalNoiseDeg=" << s.gimbalNoiseDeg.transpose() << " flightTiltDeg=" << s.flightTiltDeg
       << " seed=" << s.seed << " lens=" << s.lens.k1 << "," << s.lens.k2 << "," << s.lens.p1 << ","
       << s.lens.p2 << "," << s.lens.k3 << " jpegQuality=" << s.jpegQuality;
  return text.str();
}

std::string describe(const ThermalSurveySetup& s) {
  std::ostringstream text;
  text << std::setprecision(12) << "template=" << digestOf(fileText(s.templatePath))
       << " field=" << digestOf(fileText(s.fieldPath)) << " columns=" << s.columns
       << " rows=" << s.rows << " spacingEastM=" << s.spacingEastM
       << " spacingNorthM=" << s.spacingNorthM << " heightAboveGroundM=" << s.heightAboveGroundM
       << " groundAltitudeM=" << s.groundAltitudeM << " reliefM=" << s.reliefM
       << " gpsSigmaHorizontalM=" << s.noise.gpsSigmaHorizontalM
       << " gpsSigmaVerticalM=" << s.noise.gpsSigmaVerticalM
       << " altitudeSigmaM=" << s.noise.altitudeSigmaM
       << " attitudeSigmaDeg=" << s.noise.attitudeSigmaDeg
       << " gimbalNoiseDeg=" << s.noise.gimbalNoiseDeg.transpose()
       << " flightTiltDeg=" << s.noise.flightTiltDeg << " seed=" << s.seed;
  return text.str();
}

std::string cacheFolder() {
  return quarn::bench::surveyCacheFolder(std::string(QUARN_BENCH_WORK_DIR) + "/surveys");
}

std::string self() { return fs::canonical("/proc/self/exe").string(); }

// The cell's survey in the cache. truthsurvey.py's key holds a digest of the script, so that
// a changed generator renders anew; the project's generators' hold every field of their setup
// (their code is the build's).
CachedSurvey surveyOf(const Cell& cell) {
  switch (cell.generator) {
    case Generator::TRUTH_SURVEY: {
      const std::string script = kTruthSurveyTool + "/truthsurvey.py";
      std::vector<std::string> command = {kPython, script, "{}"};
      std::string key = "truthsurvey.py#" + digestOf(fileText(script));
      for (const auto& [name, value] : kTruthSurveyDefaults) {
        const std::string text = number(cell.option(name));
        command.insert(command.end(), {"--" + name, text});
        key += " --" + name + " " + text;
      }
      return quarn::bench::cachedSurvey(cacheFolder(), "truthsurvey", key, "SCENE.txt", command);
    }
    case Generator::RELIEF_SURVEY:
      return quarn::bench::cachedSurvey(
          cacheFolder(), "reliefsurvey", "ReliefSurvey " + describe(cell.relief),
          quarn::bench::kTruthFile, {self(), "--render-cell", cell.name, "{}"});
    case Generator::THERMAL_SURVEY:
      break;
  }
  return quarn::bench::cachedSurvey(
      cacheFolder(), "thermalsurvey", "ThermalSurvey " + describe(cell.thermal),
      quarn::bench::kTruthFile, {self(), "--render-cell", cell.name, "{}"});
}

// Renders one of the project's generators' cells into `folder`: the captures into its images
// folder, the truth beside them (moved out, or the run would scan it with the captures).
int renderCell(const std::string& name, const std::string& folder) {
  const auto cell = std::find_if(cells().begin(), cells().end(),
                                 [&name](const Cell& c) { return c.name == name; });
  if (cell == cells().end() || cell->generator == Generator::TRUTH_SURVEY) {
    std::cerr << "no cell of the project's generators is named " << name << "\n";
    return 2;
  }
  try {
    const quarn::apps::MapFromImagesLibraries libraries;
    const std::string images = folder + "/images";
    fs::create_directories(images);
    quarn::bench::SurveyTruth survey;
    survey.imageFolder = images;
    std::vector<std::string> truthFiles;
    if (cell->generator == Generator::RELIEF_SURVEY) {
      truth::ReliefSurveySetup setup = cell->relief;
      setup.folder = images;
      setup.threads = kRenderThreads;
      const truth::ReliefSurvey made = truth::makeReliefSurvey(setup);
      if (!made.cameraXml.empty()) throw std::runtime_error("reduced frames are not mapped here");
      survey.frames = made.frames;
      for (const truth::SurveyPose& pose : made.poses)
        survey.gpsPositions.push_back(pose.gpsPosition);
      truthFiles = {made.orthomosaicPath, made.elevationPath, made.posesPath};
    } else {
      ThermalSurveySetup setup = cell->thermal;
      setup.folder = images;
      const quarn::pipeline::testing::ThermalSurvey made =
          quarn::pipeline::testing::makeThermalSurvey(setup);
      survey.frames = made.frames;
      survey.gpsPositions = made.gpsPositions;
      // its frames are held to look straight down
      survey.levelDatum = true;
      truthFiles = {made.truthPath, made.elevationPath};
    }
    for (std::string& path : truthFiles) {
      const std::string moved = folder + "/" + fs::path(path).filename().string();
      fs::rename(path, moved);
      path = moved;
    }
    survey.orthomosaicPath = truthFiles[0];
    survey.elevationPath = truthFiles[1];
    quarn::bench::writeSurveyTruth(survey, folder);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "cannot render " << name << ": " << error.what() << "\n";
    return 1;
  }
}

// ---- mapping and scoring ----

// The camera document that describes truthsurvey.py's camera with the lens the cell rendered.
std::string truthSurveyCameraDocument(const Cell& cell) {
  namespace bench = quarn::bench;
  truth::DocumentCamera camera;
  camera.model = "FC220";
  camera.nominalFocalMm = bench::kTruthSurveyFocalMm;
  camera.cols = bench::kTruthSurveyCols;
  camera.rows = bench::kTruthSurveyRows;
  camera.pixelPitchMm = bench::kTruthSurveySensorWidthMm / bench::kTruthSurveyCols;
  camera.focalPx = bench::kTruthSurveyFocalMm / camera.pixelPitchMm;
  camera.principalPx = Eigen::Vector2d(camera.cols / 2.0, camera.rows / 2.0);
  const Eigen::Matrix<double, 5, 1> brown = cell.truthSurveyLens();
  camera.lens = truth::BrownLens{brown[0], brown[1], brown[2], brown[3], brown[4]};
  return truth::cameraDocument(camera);
}

struct MappingFigures {
  int status = -1;
  double wallS = 0.0;
  double peakMb = 0.0;
  int given = 0;
  int used = 0;
  char message[512] = {};
};

// "Images: 56 given, 56 used" into its two counts.
void readImageUse(const std::string& summary, MappingFigures& figures) {
  static const std::regex counts(R"((\d+) given, (\d+) used)");
  std::smatch match;
  if (!std::regex_search(summary, match, counts)) return;
  figures.given = std::stoi(match[1]);
  figures.used = std::stoi(match[2]);
}

MappingFigures mapImages(const std::string& images, const std::string& output,
                         const std::string& cameraFile) {
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::apps::MapFromImagesOptions options;
  options.imageFolder = images;
  options.outputFolder = output;
  options.cameraFile = cameraFile;
  options.threads = kMapThreads;
  options.overwrite = true;
  std::string imageUse;
  quarn::apps::MapFromImagesFeedback feedback;
  feedback.imageUse = [&imageUse](const std::string& summary) { imageUse = summary; };
  quarn::apps::RunStop stop;
  const quarn::apps::MapFromImagesOutcome outcome =
      quarn::apps::mapFromImages(options, feedback, stop);
  MappingFigures figures;
  figures.status = static_cast<int>(outcome.status);
  for (const quarn::apps::StageTime& time : outcome.stageTimes) {
    if (time.stage == "total") figures.wallS = time.seconds;
  }
  figures.peakMb = outcome.peakResidentMb;
  readImageUse(imageUse, figures);
  std::strncpy(figures.message, outcome.message.c_str(), sizeof figures.message - 1);
  return figures;
}

struct CellScores {
  bool ok = false;
  char error[512] = {};
  double gsdM = 0.0;
  double scaleErrorPercent = 0.0;
  double rotationDeg = 0.0;
  std::size_t tilesTried = 0;
  std::size_t tilesMatched = 0;
  std::size_t tilesAmbiguous = 0;
  std::size_t flownTiles = 0;
  double flownRmsGsd = 0.0;
  double flownP90Gsd = 0.0;
  truth::SightScore seenByTwo;
  truth::SightScore seenByOne;
  double gpsScaleErrorPercent = 0.0;  // of the GPS layout against the true one
  // How far the datum's scale moves with one image left out: the least and the most, and how
  // many images move it beyond the goal of a map's scale against single images.
  double datumMoveLeastPercent = 0.0;
  double datumMoveMostPercent = 0.0;
  std::size_t datumMovesBeyondGoal = 0;
  std::size_t datumMoves = 0;
};

CellScores scoreCell(const Cell& cell, const CachedSurvey& survey, const std::string& output) {
  CellScores result;
  try {
    const quarn::apps::MapFromImagesLibraries libraries;
    const quarn::bench::SurveyTruth surveyTruth =
        cell.generator == Generator::TRUTH_SURVEY
            ? quarn::bench::readTruthSurvey(survey.folder, cell.truthSurveyLens())
            : quarn::bench::readSurveyTruth(survey.folder);
    truth::MapScoreSetup setup;
    setup.orthomosaicPath = output + "/orthomosaic.tif";
    setup.elevationPath = output + "/elevation.tif";
    setup.truthOrthomosaicPath = surveyTruth.orthomosaicPath;
    setup.truthElevationPath = surveyTruth.elevationPath;
    setup.flownArea = surveyTruth.flownArea();
    setup.datum = surveyTruth.datum();
    setup.frames = surveyTruth.frames;
    setup.tilePx = cell.generator == Generator::THERMAL_SURVEY ? kThermalTilePx : kTilePx;
    setup.minPeakRatio = kMinPeakRatio;
    const truth::MapScores scores = truth::scoreMap(setup);
    result.gsdM = scores.gsdM;
    result.scaleErrorPercent = scores.scaleError * 100.0;
    result.rotationDeg = scores.rotationDeg;
    result.tilesTried = scores.tilesTried;
    result.tilesMatched = scores.tiles.size();
    result.tilesAmbiguous = scores.tilesAmbiguous;
    result.flownTiles = scores.flown().tiles;
    result.flownRmsGsd = scores.flown().rmsPx;
    result.flownP90Gsd = scores.flown().p90Px;
    result.seenByTwo = scores.seenByTwoOrMore;
    result.seenByOne = scores.seenByOne;
    result.gpsScaleErrorPercent = setup.datum.scaleError() * 100.0;
    const std::vector<double> moves = surveyTruth.datumScaleMovesLeavingEachOut();
    const auto [least, most] = std::minmax_element(moves.begin(), moves.end());
    result.datumMoveLeastPercent = *least * 100.0;
    result.datumMoveMostPercent = *most * 100.0;
    result.datumMovesBeyondGoal = static_cast<std::size_t>(std::count_if(
        moves.begin(), moves.end(),
        [](double move) { return std::abs(move) * 100.0 > kSingleImageScaleGoalPercent; }));
    result.datumMoves = moves.size();
    result.ok = true;
  } catch (const std::exception& error) {
    std::strncpy(result.error, error.what(), sizeof result.error - 1);
  }
  return result;
}

// What score.py prints, against the truth where it lies: the similarity scale of all tiles and
// inside the flown area, the relative RMS and p90 inside it, the elevation's bias and median
// absolute error about it inside the flown area and beyond the outer lines.
struct ScorePyFigures {
  bool ok = false;
  double scalePercent = NAN;
  double insideScalePercent = NAN;
  double insideRmsGsd = NAN;
  double insideP90Gsd = NAN;
  double insideBiasM = NAN;
  double insideMedianErrorM = NAN;
  double beyondBiasM = NAN;
  double beyondMedianErrorM = NAN;
};

ScorePyFigures runScorePy(const CachedSurvey& survey, const std::string& output) {
  ScorePyFigures figures;
  const quarn::testing::ProgramResult run =
      quarn::testing::runProgram({kPython, kTruthSurveyTool + "/score.py", survey.folder,
                                  output + "/orthomosaic.tif", output + "/elevation.tif"},
                                 true);
  if (!run.succeeded()) return figures;
  const auto find = [&run](const std::string& pattern, int group) {
    std::smatch match;
    return std::regex_search(run.output, match, std::regex(pattern)) ? std::stod(match[group].str())
                                                                     : NAN;
  };
  const std::string value = R"(([-+]?[0-9.]+))";
  const std::string scale = R"([^\n]*similarity scale [0-9.]+ \()" + value;
  figures.scalePercent = find("all tiles:" + scale, 1);
  figures.insideScalePercent = find("inside flown area:" + scale, 1);
  const std::string spread = "inside flown area:[^\n]*= " + value + " GSD \\(p90 " + value;
  figures.insideRmsGsd = find(spread, 1);
  figures.insideP90Gsd = find(spread, 2);
  const std::string dsm =
      R"(:[^\n]*bias \(median\) )" + value + R"( m;[^\n]*median abs after bias )" + value;
  figures.insideBiasM = find("DSM inside flown area" + dsm, 1);
  figures.insideMedianErrorM = find("DSM inside flown area" + dsm, 2);
  figures.beyondBiasM = find("DSM beyond outer lines" + dsm, 1);
  figures.beyondMedianErrorM = find("DSM beyond outer lines" + dsm, 2);
  figures.ok = !std::isnan(figures.insideRmsGsd);
  return figures;
}

// ---- one cell ----

struct CellResult {
  const Cell* cell = nullptr;
  CachedSurvey survey;
  std::string failure;  // why the cell has no scores
  MappingFigures mapping;
  CellScores scores;
  ScorePyFigures scorePy;
  // the largest ratio of a figure to its goal and the goal's name; infinite without scores
  double worst = std::numeric_limits<double>::infinity();
  std::string worstGoal;
};

std::vector<CellResult> gResults;

void rate(CellResult& result) {
  if (!result.failure.empty()) return;
  const Goals goals = goalsOf(*result.cell);
  const CellScores& s = result.scores;
  const std::vector<std::pair<std::string, double>> ratios = {
      {"scale", std::abs(s.scaleErrorPercent) / goals.scalePercent},
      {"RMS", s.flownRmsGsd / goals.rmsGsd},
      {"DSM bias", std::abs(s.seenByTwo.biasM) / goals.biasM},
      {"DSM median error", s.seenByTwo.medianAbsErrorM / goals.medianErrorM},
      {"images", goals.everyImage && result.mapping.used > 0
                     ? double(result.mapping.given) / result.mapping.used
                     : 0.0}};
  result.worst = 0.0;
  for (const auto& [goal, ratio] : ratios) {
    // a figure that could not be measured counts as missed
    const double r = std::isnan(ratio) ? std::numeric_limits<double>::infinity() : ratio;
    if (r > result.worst) {
      result.worst = r;
      result.worstGoal = goal;
    }
  }
}

void runCell(benchmark::State& state, const Cell& cell) {
  for (auto _ : state) {
    CellResult result;
    result.cell = &cell;
    result.survey = surveyOf(cell);
    if (!result.survey.ready()) quarn::bench::renderMissing({result.survey}, 1);
    const std::string output = kWork + "/maps/" + cell.name;
    if (!result.survey.ready()) {
      result.failure = "the survey could not be rendered";
    } else {
      fs::create_directories(output);
      std::string cameraFile;
      if (cell.exactLens) {
        cameraFile = output + "/camera.xml";
        std::ofstream(cameraFile) << truthSurveyCameraDocument(cell);
      }
      const std::string images = result.survey.folder + "/images";
      result.mapping = quarn::bench::runInChild([&] {
                         return mapImages(images, output, cameraFile);
                       }).value_or(MappingFigures{});
      // a run that left images out still wrote both rasters: score it, its image count says the rest
      const auto status = static_cast<quarn::apps::RunStatus>(result.mapping.status);
      if (status != quarn::apps::RunStatus::WRITTEN &&
          status != quarn::apps::RunStatus::WRITTEN_WITHOUT_SOME) {
        result.failure = "the run ended with status " + std::to_string(result.mapping.status) +
                         ": " + result.mapping.message;
      }
    }
    if (result.failure.empty()) {
      result.scores = quarn::bench::runInChild([&] {
                        return scoreCell(cell, result.survey, output);
                      }).value_or(CellScores{});
      if (!result.scores.ok) result.failure = std::string("not scored: ") + result.scores.error;
    }
    if (result.failure.empty() && cell.generator == Generator::TRUTH_SURVEY) {
      result.scorePy = runScorePy(result.survey, output);
    }
    rate(result);
    gResults.push_back(result);
    if (!result.failure.empty()) {
      state.SkipWithError(result.failure.c_str());
      return;
    }
    const CellScores& s = result.scores;
    state.SetIterationTime(result.mapping.wallS);
    state.counters["images_given"] = result.mapping.given;
    state.counters["images_mapped"] = result.mapping.used;
    state.counters["peak_MB"] = result.mapping.peakMb;
    if (result.survey.renderSeconds() >= 0.0) {
      state.counters["render_s"] = result.survey.renderSeconds();
    }
    state.counters["gsd_cm"] = s.gsdM * 100.0;
    state.counters["scale_err_pct"] = s.scaleErrorPercent;
    state.counters["gps_scale_err_pct"] = s.gpsScaleErrorPercent;
    state.counters["in_rms_gsd"] = s.flownRmsGsd;
    state.counters["in_p90_gsd"] = s.flownP90Gsd;
    state.counters["in_tiles"] = static_cast<double>(s.flownTiles);
    state.counters["ambiguous_tiles"] = static_cast<double>(s.tilesAmbiguous);
    state.counters["dsm2_bias_m"] = s.seenByTwo.biasM;
    state.counters["dsm2_mae_m"] = s.seenByTwo.medianAbsErrorM;
    state.counters["dsm1_bias_m"] = s.seenByOne.biasM;
    state.counters["dsm1_mae_m"] = s.seenByOne.medianAbsErrorM;
    if (result.scorePy.ok) {
      state.counters["py_scale_pct"] = result.scorePy.scalePercent;
      state.counters["py_in_rms_gsd"] = result.scorePy.insideRmsGsd;
      state.counters["py_dsm_in_bias_m"] = result.scorePy.insideBiasM;
    }
  }
}

// ---- the report ----

std::string fixed(double value, int decimals) {
  if (std::isnan(value)) return "—";
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

std::string signedFixed(double value, int decimals) {
  return (value >= 0.0 ? "+" : "") + fixed(value, decimals);
}

// "0.93 ✗ (0.1)": the figure, whether it meets its goal, the goal.
std::string againstGoal(double value, double goal, int decimals) {
  const bool met = !std::isnan(value) && std::abs(value) <= goal;
  return fixed(value, decimals) + (met ? " ✓" : " ✗") + " (" + number(goal) + ")";
}

std::string cellParameters(const Cell& cell) {
  switch (cell.generator) {
    case Generator::TRUTH_SURVEY: {
      std::string text;
      for (const auto& [name, value] : cell.options)
        text += "--" + name + " " + number(value) + " ";
      return "truthsurvey.py " + (text.empty() ? std::string("(defaults) ") : text) +
             (cell.exactLens ? "with the lens by --camera-file" : "");
    }
    case Generator::RELIEF_SURVEY:
      return "ReliefSurvey " + describe(cell.relief);
    case Generator::THERMAL_SURVEY:
      break;
  }
  return "ThermalSurvey seed " + std::to_string(cell.thermal.seed) + ", relief ±" +
         number(cell.thermal.reliefM) + " m, GPS σ " +
         number(cell.thermal.noise.gpsSigmaHorizontalM) + " / " +
         number(cell.thermal.noise.gpsSigmaVerticalM) + " m";
}

std::string report(std::vector<CellResult> results) {
  std::stable_sort(results.begin(), results.end(),
                   [](const CellResult& a, const CellResult& b) { return a.worst > b.worst; });
  std::ostringstream out;
  out << "# Accuracy matrix\n\n"
      << "map_from_images with its defaults (" << kMapThreads << " threads), every cell, worst "
      << "first. Figures against the truth as the GPS layout places it (a similarity of the true "
      << "camera centres onto their GPS positions; levelled for the thermal flights); GSD is the "
      << "map's; tiles of " << kTilePx << " map pixels (" << kThermalTilePx
      << " for the thermal flights), a tile whose shift is not found within a quarter tile "
      << "left out, and one whose correlation peak is less than " << kMinPeakRatio
      << " times the strongest outside its neighbourhood left out as ambiguous. The GPS datum's "
      << "scale with each image left out in turn is as steady as the scale of a map whose shape "
      << "is exact and whose scale comes from its GPS can be. Goals in brackets.\n\n"
      << "| cell | images mapped / given | \\|scale − 1\\| % | rel. RMS inside flown, GSD | p90, "
         "GSD | tiles inside flown (all: matched / tried) | ambiguous tiles left out | DSM bias, "
         "≥ 2 frames, m | DSM median error, ≥ 2 frames, m | ≥ 2-frame ground with heights | one "
         "frame: bias / median error, m | GPS layout scale % | one image out: GPS datum's scale "
         "moves % (beyond " << kSingleImageScaleGoalPercent << ") | GSD cm | map s | worst against "
         "goal |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const CellResult& r : results) {
    const Goals goals = goalsOf(*r.cell);
    if (!r.failure.empty()) {
      out << "| " << r.cell->name << " | " << r.mapping.used << " / " << r.mapping.given << " | "
          << r.failure << " ||||||||||||| failed |\n";
      continue;
    }
    const CellScores& s = r.scores;
    const std::string images =
        std::to_string(r.mapping.used) + " / " + std::to_string(r.mapping.given) +
        (goals.everyImage ? (r.mapping.used == r.mapping.given ? " ✓ (all)" : " ✗ (all)") : "");
    const double measured = s.seenByTwo.points
                                ? 100.0 * double(s.seenByTwo.measured) / double(s.seenByTwo.points)
                                : NAN;
    out << "| " << r.cell->name << " | " << images << " | "
        << againstGoal(s.scaleErrorPercent, goals.scalePercent, 3) << " | "
        << againstGoal(s.flownRmsGsd, goals.rmsGsd, 2) << " | " << fixed(s.flownP90Gsd, 2) << " | "
        << s.flownTiles << " (" << s.tilesMatched << " / " << s.tilesTried << ") | "
        << s.tilesAmbiguous << " | " << againstGoal(s.seenByTwo.biasM, goals.biasM, 3) << " | "
        << againstGoal(s.seenByTwo.medianAbsErrorM, goals.medianErrorM, 3) << " | "
        << fixed(measured, 1) << " % | " << fixed(s.seenByOne.biasM, 2) << " / "
        << fixed(s.seenByOne.medianAbsErrorM, 2) << " | " << fixed(s.gpsScaleErrorPercent, 3)
        << " | " << signedFixed(s.datumMoveLeastPercent, 2) << " to "
        << signedFixed(s.datumMoveMostPercent, 2) << " (" << s.datumMovesBeyondGoal << " of "
        << s.datumMoves << ") | " << fixed(s.gsdM * 100.0, 2) << " | " << fixed(r.mapping.wallS, 1) << " | "
        << fixed(r.worst, 1) << "× (" << r.worstGoal << ") |\n";
  }
  out << "\nscore.py on the same maps (against the truth where it lies; tiles of 256 truth pixels; "
         "DSM split only inside and beyond the flown area, median error about the bias):\n\n"
      << "| cell | similarity scale %, all tiles | inside flown: scale % | inside: rel. RMS, GSD "
         "| inside: p90, GSD | DSM inside: bias / median error, m | DSM beyond: bias / median "
         "error, m |\n"
      << "|---|---|---|---|---|---|---|\n";
  for (const CellResult& r : results) {
    if (r.cell->generator != Generator::TRUTH_SURVEY || !r.scorePy.ok) continue;
    const ScorePyFigures& p = r.scorePy;
    out << "| " << r.cell->name << " | " << fixed(p.scalePercent, 3) << " | "
        << fixed(p.insideScalePercent, 3) << " | " << fixed(p.insideRmsGsd, 2) << " | "
        << fixed(p.insideP90Gsd, 2) << " | " << fixed(p.insideBiasM, 3) << " / "
        << fixed(p.insideMedianErrorM, 3) << " | " << fixed(p.beyondBiasM, 3) << " / "
        << fixed(p.beyondMedianErrorM, 3) << " |\n";
  }
  out << "\nThe cells (render seconds when this cache rendered the survey; peak resident size of "
         "the run):\n\n"
      << "| cell | survey | render s | peak MB | cache folder |\n|---|---|---|---|---|\n";
  for (const CellResult& r : results) {
    const double render = r.survey.renderSeconds();
    out << "| " << r.cell->name << " | " << cellParameters(*r.cell) << " | "
        << (render < 0.0 ? std::string("—") : fixed(render, 0)) << " | "
        << fixed(r.mapping.peakMb, 0) << " | " << fs::path(r.survey.folder).filename().string()
        << " |\n";
  }
  return out.str();
}

// ---- the selection ----

bool quickOnly() {
  const char* chosen = std::getenv("QUARN_ACCURACY_MATRIX");
  return chosen && std::string(chosen) == "quick";
}

std::string benchmarkName(const Cell& cell) { return "AccuracyMatrix/" + cell.name; }

// Whether --benchmark_filter (a regular expression, "-" before it negating it) keeps the
// cell's run, named as the library names it: "AccuracyMatrix/<cell>/iterations:1/manual_time".
bool filterKeeps(const Cell& cell) {
  std::string filter = benchmark::GetBenchmarkFilter();
  if (filter.empty() || filter == "all") return true;
  const bool negated = filter.front() == '-';
  if (negated) filter.erase(0, 1);
  const std::string run = benchmarkName(cell) + "/iterations:1/manual_time";
  return std::regex_search(run, std::regex(filter)) != negated;
}

std::size_t parallelRenders() {
  const char* chosen = std::getenv("QUARN_SURVEY_RENDERS");
  return chosen && std::atoi(chosen) > 0 ? static_cast<std::size_t>(std::atoi(chosen)) : 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--render-cell") return renderCell(argv[2], argv[3]);
  const bool listing = argc == 2 && std::string(argv[1]) == "--list-cells";
  benchmark::Initialize(&argc, argv);
  std::vector<CachedSurvey> surveys;
  for (const Cell& cell : cells()) {
    if (listing) {
      const CachedSurvey survey = surveyOf(cell);
      std::cout << cell.name << '\t' << survey.folder << '\t' << survey.key << '\n';
      continue;
    }
    if (quickOnly() && !cell.quick) continue;
    benchmark::RegisterBenchmark(benchmarkName(cell).c_str(),
                                 [&cell](benchmark::State& state) { runCell(state, cell); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    if (filterKeeps(cell)) surveys.push_back(surveyOf(cell));
  }
  if (listing) return 0;
  quarn::bench::renderMissing(surveys, parallelRenders());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gResults.empty()) return 0;
  const std::string text = report(gResults);
  std::cout << '\n' << text;
  const char* chosen = std::getenv("QUARN_ACCURACY_MATRIX_REPORT");
  const std::string path = chosen && *chosen ? chosen : kWork + "/accuracy-matrix.md";
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << text;
  std::cout << "\nwritten to " << path << '\n';
  return 0;
}
