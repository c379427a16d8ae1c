<?php
// A track file as the game's editor saves it, read as strictly as it is written, so that the
// service keeps only what could be a track: 32-bit little-endian integers only; the colour
// number (1..8), the two grid levels (30 x 24 cells each, x outer, y inner; id, rotation,
// parent x, parent y a cell), then tagged records to the end: 1 object (id, rotation, x, y),
// 2 checkpoint line (id, x1, y1, x2, y2), 3 racing-line point, 4 pit-lane point, 5 wall point
// (id, x, y each), 6 the end of a racing line (exactly ten, one a line). The counts have
// ceilings far above any track the editor makes (the built-in tracks stay under a tenth of
// each), and the largest file those allow is the largest the service takes.
declare(strict_types=1);

const TRACK_W = 30;
const TRACK_H = 24;
const TRACK_LEVELS = 2;
const TRACK_CELL = 256;
const TRACK_COLOURS = 8;
const TRACK_RACING_LINES = 10;
const TRACK_HEADER_BYTES = 4 + TRACK_LEVELS * TRACK_W * TRACK_H * 4 * 4;
// The most a track may hold of each kind of record.
const TRACK_MAX_OBJECTS = 1000;
const TRACK_MAX_CHECKPOINTS = 100;
const TRACK_MAX_LINE_POINTS = 1000;
const TRACK_MAX_PIT_POINTS = 500;
const TRACK_MAX_WALL_POINTS = 2000;
const TRACK_MAX_TILE = 999;
// Positions reach one cell beyond the world on either side: nothing the editor places does.
const TRACK_MARGIN = TRACK_CELL;
// Tag => [values after the tag, what the count is of].
const TRACK_RECORDS = [1 => [4, 'objects'], 2 => [5, 'checkpoint lines'], 3 => [3, 'racing-line points'],
    4 => [3, 'pit-lane points'], 5 => [3, 'wall points'], 6 => [0, 'racing lines']];
// The largest track file: every list at its ceiling.
const TRACK_MAX_BYTES = TRACK_HEADER_BYTES + TRACK_MAX_OBJECTS * 20 + TRACK_MAX_CHECKPOINTS * 24
    + TRACK_RACING_LINES * (TRACK_MAX_LINE_POINTS * 16 + 4) + TRACK_MAX_PIT_POINTS * 16 + TRACK_MAX_WALL_POINTS * 16;

final class TrackRefusal extends RuntimeException
{
}

// The track's counts of a well-formed file: ['objects' => n, 'checkpoints' => n, 'lines' =>
// [points per racing line], 'pit' => n, 'walls' => n, 'colour' => n]. A file the game's editor
// could not have written throws a TrackRefusal whose message says why in one line.
function read_track_file(string $bytes): array
{
    if (strlen($bytes) > TRACK_MAX_BYTES) {
        throw new TrackRefusal('the track is larger than ' . TRACK_MAX_BYTES . ' bytes');
    }
    if ($bytes === '') {
        throw new TrackRefusal('the track file is empty');
    }
    if (strlen($bytes) < TRACK_HEADER_BYTES || strlen($bytes) % 4 !== 0) {
        throw new TrackRefusal('the file is not a track');
    }
    $numbers = array_map(fn (int $n): int => $n >= 0x80000000 ? $n - 0x100000000 : $n, array_values(unpack('V*', $bytes)));
    $colour = $numbers[0];
    if ($colour < 1 || $colour > TRACK_COLOURS) {
        throw new TrackRefusal('the file is not a track');
    }
    read_track_grid($numbers);
    return ['colour' => $colour] + read_track_records($numbers, intdiv(TRACK_HEADER_BYTES, 4));
}

// Every cell: an empty cell, a tile's top-left cell (id, a quarter turn) or a cell a larger
// tile covers (its parent's cell).
function read_track_grid(array $numbers): void
{
    $end = intdiv(TRACK_HEADER_BYTES, 4);
    for ($at = 1; $at < $end; $at += 4) {
        [$id, $rotation, $parentX, $parentY] = array_slice($numbers, $at, 4);
        $parentOk = ($parentX === -1 && $parentY === -1)
            || ($parentX >= 0 && $parentX < TRACK_W && $parentY >= 0 && $parentY < TRACK_H);
        if ($id < -1 || $id > TRACK_MAX_TILE || !in_array($rotation, [0, 90, 180, 270], true) || !$parentOk) {
            throw new TrackRefusal('the file is not a track');
        }
    }
}

function track_position_ok(int $x, int $y): bool
{
    return $x >= -TRACK_MARGIN && $x <= TRACK_W * TRACK_CELL + TRACK_MARGIN
        && $y >= -TRACK_MARGIN && $y <= TRACK_H * TRACK_CELL + TRACK_MARGIN;
}

function read_track_records(array $numbers, int $at): array
{
    $counts = ['objects' => 0, 'checkpoints' => 0, 'lines' => [], 'pit' => 0, 'walls' => 0];
    $line = 0;
    $points = 0;
    $total = count($numbers);
    while ($at < $total) {
        $tag = $numbers[$at++];
        if (!isset(TRACK_RECORDS[$tag])) {
            throw new TrackRefusal('the file is not a track');
        }
        [$size] = TRACK_RECORDS[$tag];
        if ($total - $at < $size) {
            throw new TrackRefusal('the track is truncated');
        }
        $values = array_slice($numbers, $at, $size);
        $at += $size;
        if ($values !== [] && $values[0] < 0) {
            throw new TrackRefusal('the file is not a track');
        }
        switch ($tag) {
            case 1:
                [, $rotation, $x, $y] = $values;
                if ($values[0] > TRACK_MAX_TILE || $rotation < 0 || $rotation > 360 || !track_position_ok($x, $y)) {
                    throw new TrackRefusal('the file is not a track');
                }
                track_count($counts['objects'], TRACK_MAX_OBJECTS, 'objects');
                break;
            case 2:
                [, $x1, $y1, $x2, $y2] = $values;
                // A line whose second end is not drawn yet keeps -1 there.
                if (!track_position_ok($x1, $y1) || !track_position_ok($x2, $y2)) {
                    throw new TrackRefusal('the file is not a track');
                }
                track_count($counts['checkpoints'], TRACK_MAX_CHECKPOINTS, 'checkpoint lines');
                break;
            case 3:
                if ($line >= TRACK_RACING_LINES) {
                    throw new TrackRefusal('the track has racing-line points after its last racing line');
                }
                track_point($values);
                track_count($points, TRACK_MAX_LINE_POINTS, 'points on a racing line');
                break;
            case 4:
                track_point($values);
                track_count($counts['pit'], TRACK_MAX_PIT_POINTS, 'pit-lane points');
                break;
            case 5:
                track_point($values);
                track_count($counts['walls'], TRACK_MAX_WALL_POINTS, 'wall points');
                break;
            case 6:
                if ($line >= TRACK_RACING_LINES) {
                    throw new TrackRefusal('the track has more than ' . TRACK_RACING_LINES . ' racing lines');
                }
                $counts['lines'][] = $points;
                $points = 0;
                ++$line;
                break;
        }
    }
    if ($line !== TRACK_RACING_LINES) {
        throw new TrackRefusal('the track is truncated');
    }
    return $counts;
}

function track_point(array $values): void
{
    if (!track_position_ok($values[1], $values[2])) {
        throw new TrackRefusal('the file is not a track');
    }
}

function track_count(int &$count, int $most, string $what): void
{
    if (++$count > $most) {
        throw new TrackRefusal("the track has more than $most $what");
    }
}
