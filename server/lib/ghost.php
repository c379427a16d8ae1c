<?php
// A ghost lap as the game writes it, read as strictly as the game reads it, so that the
// service never keeps bytes that no game can race against. Little-endian throughout:
// "QXGH", u16 version 1, three texts of a u8 length (track, the track file's SHA-256 in hex,
// driver), u8 ship 1..12, i32 lap time > 0, u16 split count and i32 splits (ascending, none
// above the lap time), u32 point count > 0 and six bytes a point (i16 x, i16 y, u16 heading
// in 1/100 degree below 36000), nothing after; at most 64 KiB.
declare(strict_types=1);

const GHOST_MAX_BYTES = 64 * 1024;
const GHOST_MAGIC = 'QXGH';
const GHOST_FORMAT_VERSION = 1;
const GHOST_MAX_SPLITS = 1000;
const GHOST_SHIPS = 12;
const GHOST_POINT_BYTES = 6;
const GHOST_FULL_TURN = 36000;

final class GhostRefusal extends RuntimeException
{
}

// Reads numbers and texts from the front of the bytes; running out is a refusal.
final class GhostBytes
{
    private int $at = 0;

    public function __construct(private readonly string $bytes)
    {
    }

    public function take(int $count): string
    {
        if (strlen($this->bytes) - $this->at < $count) {
            throw new GhostRefusal('the ghost is truncated');
        }
        $taken = substr($this->bytes, $this->at, $count);
        $this->at += $count;
        return $taken;
    }

    public function u8(): int
    {
        return ord($this->take(1));
    }

    public function u16(): int
    {
        return unpack('v', $this->take(2))[1];
    }

    public function u32(): int
    {
        return unpack('V', $this->take(4))[1];
    }

    public function i32(): int
    {
        $value = $this->u32();
        return $value >= 0x80000000 ? $value - 0x100000000 : $value;
    }

    public function text(): string
    {
        return $this->take($this->u8());
    }

    public function left(): int
    {
        return strlen($this->bytes) - $this->at;
    }
}

// The track and lap time of a well-formed ghost: ['track' => ..., 'laptime' => ...]. A ghost
// the game would not read throws a GhostRefusal whose message says why in one line and
// repeats nothing of the bytes.
function read_ghost(string $bytes): array
{
    if (strlen($bytes) > GHOST_MAX_BYTES) {
        throw new GhostRefusal('the ghost is larger than ' . GHOST_MAX_BYTES . ' bytes');
    }
    if ($bytes === '') {
        throw new GhostRefusal('the ghost is empty');
    }
    $in = new GhostBytes($bytes);
    if ($in->take(strlen(GHOST_MAGIC)) !== GHOST_MAGIC) {
        throw new GhostRefusal('not a ghost lap');
    }
    if ($in->u16() !== GHOST_FORMAT_VERSION) {
        throw new GhostRefusal('the ghost format is not supported');
    }
    $track = $in->text();
    $in->text();  // the track file's checksum: the game's to compare
    $in->text();  // the driver the game shows; the upload's own name is the one stored
    $ship = $in->u8();
    $laptime = $in->i32();
    if ($track === '') {
        throw new GhostRefusal("the ghost's track name is empty");
    }
    if ($ship < 1 || $ship > GHOST_SHIPS) {
        throw new GhostRefusal("the ghost's ship is out of range");
    }
    if ($laptime <= 0) {
        throw new GhostRefusal("the ghost's lap time is out of range");
    }
    read_splits($in, $laptime);
    read_path($in, strlen($bytes));
    return ['track' => $track, 'laptime' => $laptime];
}

function read_splits(GhostBytes $in, int $laptime): void
{
    $count = $in->u16();
    if ($count > GHOST_MAX_SPLITS) {
        throw new GhostRefusal('the ghost has too many checkpoint times');
    }
    $previous = 0;
    for ($i = 0; $i < $count; ++$i) {
        $split = $in->i32();
        if ($split < $previous || $split > $laptime) {
            throw new GhostRefusal("the ghost's checkpoint times are out of order");
        }
        $previous = $split;
    }
}

function read_path(GhostBytes $in, int $size): void
{
    $points = $in->u32();
    if ($points === 0 || $points > intdiv($size, GHOST_POINT_BYTES)) {
        throw new GhostRefusal("the ghost's path length is out of range");
    }
    if ($in->left() < $points * GHOST_POINT_BYTES) {
        throw new GhostRefusal('the ghost is truncated');
    }
    if ($in->left() > $points * GHOST_POINT_BYTES) {
        throw new GhostRefusal('the ghost has bytes after its end');
    }
    // x and y may be any 16 bits; only the heading has a range.
    $path = unpack('v*', $in->take($points * GHOST_POINT_BYTES));
    for ($i = 3; $i <= 3 * $points; $i += 3) {
        if ($path[$i] >= GHOST_FULL_TURN) {
            throw new GhostRefusal("a heading of the ghost's path is out of range");
        }
    }
}
