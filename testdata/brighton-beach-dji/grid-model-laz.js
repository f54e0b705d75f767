// Grids the point cloud published with the Brighton Beach survey into 1 m
// cells of median height and writes them as a Float32 GeoTIFF (cells without
// points are NaN). Debian has no LAZ reader, so the points are decoded with
// laz-perf, pinned by package.json.
//
//   npm install                      # laz-perf 0.0.7 into node_modules/
//   node grid-model-laz.js <model.laz> <output.tif>
//
// Prints the header facts, the coordinate system found in the file and the
// grid's size and fill.

'use strict';

const fs = require('fs');
const { createLazPerf } = require('laz-perf');

const GEO_KEY_DIRECTORY = 34735;
const PROJECTED_CS_TYPE = 3072;

function readHeader(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const signature = String.fromCharCode(...bytes.subarray(0, 4));
  if (signature !== 'LASF') throw new Error('not a LAS/LAZ file');
  const header = {
    version: `${view.getUint8(24)}.${view.getUint8(25)}`,
    headerSize: view.getUint16(94, true),
    pointOffset: view.getUint32(96, true),
    vlrCount: view.getUint32(100, true),
    pointFormat: view.getUint8(104) & 0x3f,
    pointLength: view.getUint16(105, true),
    pointCount: view.getUint32(107, true),
    scale: [131, 139, 147].map((o) => view.getFloat64(o, true)),
    offset: [155, 163, 171].map((o) => view.getFloat64(o, true)),
    max: [179, 195, 211].map((o) => view.getFloat64(o, true)),
    min: [187, 203, 219].map((o) => view.getFloat64(o, true)),
  };
  header.epsg = findProjectedSystem(view, header);
  return header;
}

// The projected system of the GeoTIFF keys in the variable-length records.
function findProjectedSystem(view, header) {
  let at = header.headerSize;
  for (let i = 0; i < header.vlrCount; ++i) {
    const recordId = view.getUint16(at + 18, true);
    const length = view.getUint16(at + 20, true);
    const data = at + 54;
    if (recordId === GEO_KEY_DIRECTORY) {
      const keys = view.getUint16(data + 6, true);
      for (let k = 0; k < keys; ++k) {
        const entry = data + 8 + 8 * k;
        if (view.getUint16(entry, true) === PROJECTED_CS_TYPE) {
          return view.getUint16(entry + 6, true);
        }
      }
    }
    at = data + length;
  }
  return null;
}

async function readPoints(bytes, header) {
  const LazPerf = await createLazPerf();
  const filePointer = LazPerf._malloc(bytes.byteLength);
  LazPerf.HEAPU8.set(bytes, filePointer);
  const reader = new LazPerf.LASZip();
  reader.open(filePointer, bytes.byteLength);
  const count = reader.getCount();
  const length = reader.getPointLength();
  const pointPointer = LazPerf._malloc(length);
  const xyz = new Float64Array(3 * count);
  for (let i = 0; i < count; ++i) {
    reader.getPoint(pointPointer);
    const view = new DataView(LazPerf.HEAPU8.buffer, pointPointer, length);
    for (let axis = 0; axis < 3; ++axis) {
      xyz[3 * i + axis] =
        view.getInt32(4 * axis, true) * header.scale[axis] + header.offset[axis];
    }
  }
  LazPerf._free(pointPointer);
  reader.delete();
  LazPerf._free(filePointer);
  return xyz;
}

function median(values) {
  values.sort((a, b) => a - b);
  const middle = values.length >> 1;
  return values.length % 2 === 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

// 1 m cells from the floor of the smallest x and the ceiling of the largest
// y, rows running south.
function gridMedians(xyz) {
  let minX = Infinity;
  let maxX = -Infinity;
  let minY = Infinity;
  let maxY = -Infinity;
  for (let i = 0; i < xyz.length; i += 3) {
    minX = Math.min(minX, xyz[i]);
    maxX = Math.max(maxX, xyz[i]);
    minY = Math.min(minY, xyz[i + 1]);
    maxY = Math.max(maxY, xyz[i + 1]);
  }
  const originX = Math.floor(minX);
  const originY = Math.ceil(maxY);
  const columns = Math.ceil(maxX) - originX;
  const rows = originY - Math.floor(minY);
  const cells = Array.from({ length: columns * rows }, () => []);
  for (let i = 0; i < xyz.length; i += 3) {
    const column = Math.min(columns - 1, Math.floor(xyz[i] - originX));
    const row = Math.min(rows - 1, Math.floor(originY - xyz[i + 1]));
    cells[row * columns + column].push(xyz[i + 2]);
  }
  const heights = new Float32Array(columns * rows);
  let filled = 0;
  cells.forEach((values, index) => {
    heights[index] = values.length > 0 ? median(values) : NaN;
    if (values.length > 0) ++filled;
  });
  return { originX, originY, columns, rows, heights, filled };
}

// A single-strip, uncompressed Float32 GeoTIFF, little-endian.
function geoTiff(grid, epsg) {
  const entries = [];
  const extra = [];  // values that do not fit in an entry
  let extraSize = 0;
  const addExtra = (buffer) => {
    extra.push(buffer);
    const offset = extraSize;
    extraSize += buffer.byteLength + (buffer.byteLength % 2);
    return offset;
  };
  const doubles = (values) => Buffer.from(new Float64Array(values).buffer);
  const shorts = (values) => Buffer.from(new Uint16Array(values).buffer);
  const pixels = Buffer.from(grid.heights.buffer);
  const keys = shorts([1, 1, 0, 4, 1024, 0, 1, 1, 1025, 0, 1, 1, 3072, 0, 1, epsg, 3076, 0, 1, 9001]);
  const noData = Buffer.from('nan\0', 'latin1');
  // tag, type (3 short, 4 long, 12 double, 2 ascii), count, value or extra
  entries.push([256, 4, 1, grid.columns]);
  entries.push([257, 4, 1, grid.rows]);
  entries.push([258, 3, 1, 32]);
  entries.push([259, 3, 1, 1]);
  entries.push([262, 3, 1, 1]);
  entries.push([273, 4, 1, { extra: addExtra(pixels) }]);
  entries.push([277, 3, 1, 1]);
  entries.push([278, 4, 1, grid.rows]);
  entries.push([279, 4, 1, pixels.byteLength]);
  entries.push([284, 3, 1, 1]);
  entries.push([339, 3, 1, 3]);
  entries.push([33550, 12, 3, { extra: addExtra(doubles([1, 1, 0])) }]);
  entries.push([33922, 12, 6, { extra: addExtra(doubles([0, 0, 0, grid.originX, grid.originY, 0])) }]);
  entries.push([34735, 3, keys.byteLength / 2, { extra: addExtra(keys) }]);
  // Four bytes or fewer sit in the entry itself.
  entries.push([42113, 2, noData.byteLength, { inline: noData }]);

  const ifdOffset = 8;
  const ifdSize = 2 + 12 * entries.length + 4;
  const extraOffset = ifdOffset + ifdSize;
  const file = Buffer.alloc(extraOffset + extraSize);
  file.write('II', 0, 'latin1');
  file.writeUInt16LE(42, 2);
  file.writeUInt32LE(ifdOffset, 4);
  file.writeUInt16LE(entries.length, ifdOffset);
  entries.forEach(([tag, type, count, value], i) => {
    const at = ifdOffset + 2 + 12 * i;
    file.writeUInt16LE(tag, at);
    file.writeUInt16LE(type, at + 2);
    file.writeUInt32LE(count, at + 4);
    if (typeof value === 'object' && value.inline) {
      value.inline.copy(file, at + 8);
    } else if (typeof value === 'object') {
      file.writeUInt32LE(extraOffset + value.extra, at + 8);
    } else if (type === 3) {
      file.writeUInt16LE(value, at + 8);
    } else {
      file.writeUInt32LE(value, at + 8);
    }
  });
  file.writeUInt32LE(0, ifdOffset + 2 + 12 * entries.length);
  let at = extraOffset;
  for (const buffer of extra) {
    buffer.copy(file, at);
    at += buffer.byteLength + (buffer.byteLength % 2);
  }
  return file;
}

async function main() {
  const [input, output] = process.argv.slice(2);
  if (!input || !output) {
    console.error('usage: node grid-model-laz.js <model.laz> <output.tif>');
    process.exit(2);
  }
  const bytes = fs.readFileSync(input);
  const header = readHeader(bytes);
  console.log(`LAS ${header.version}, point format ${header.pointFormat}, ` +
              `${header.pointCount} points, EPSG ${header.epsg}`);
  console.log(`bounds x ${header.min[0]}..${header.max[0]}, y ${header.min[1]}..${header.max[1]}, ` +
              `z ${header.min[2]}..${header.max[2]}`);
  if (header.epsg === null) throw new Error('the file names no projected coordinate system');
  const xyz = await readPoints(bytes, header);
  const grid = gridMedians(xyz);
  console.log(`${grid.columns} x ${grid.rows} cells from (${grid.originX}, ${grid.originY}), ` +
              `${grid.filled} with points`);
  fs.writeFileSync(output, geoTiff(grid, header.epsg));
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
