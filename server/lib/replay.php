<?php
// The front of a replay file as the game writes it, enough to choose its verifier and to see
// which track it raced: "QXRP", u16 format version, then texts of a u8 length, the game's
// version first and the track's name second. The verifier reads the rest, as strictly as
// the game reads it.
declare(strict_types=1);

require_once __DIR__ . '/ghost.php';

// Larger than any race the game records: a 30-minute race is about 20 KiB.
const REPLAY_MAX_BYTES = 1024 * 1024;
const REPLAY_MAGIC = 'QXRP';
const REPLAY_FORMATS = [1, 2, 3];
// From format 3 the last byte says whether the race was driven with the steering assist.
const REPLAY_ASSIST_FROM = 3;

final class ReplayRefusal extends RuntimeException
{
}

// ['version' => ..., 'track' => ...] of the replay; a ReplayRefusal says in one line why the
// bytes are not one, repeating nothing of them.
function read_replay_front(string $bytes): array
{
    if ($bytes === '') {
        throw new ReplayRefusal('a lap time is uploaded with the replay of its race');
    }
    if (strlen($bytes) > REPLAY_MAX_BYTES) {
        throw new ReplayRefusal('the replay is larger than ' . REPLAY_MAX_BYTES . ' bytes');
    }
    try {
        $in = new GhostBytes($bytes);
        if ($in->take(strlen(REPLAY_MAGIC)) !== REPLAY_MAGIC) {
            throw new ReplayRefusal('not a replay');
        }
        $format = $in->u16();
        if (!in_array($format, REPLAY_FORMATS, true)) {
            throw new ReplayRefusal('the replay format is not supported');
        }
        // Laps driven with the assist stay in their player's own records.
        if ($format >= REPLAY_ASSIST_FROM && substr($bytes, -1) === "\x01") {
            throw new ReplayRefusal('the race was driven with the assist');
        }
        return ['version' => $in->text(), 'track' => $in->text()];
    } catch (GhostRefusal) {
        throw new ReplayRefusal('the replay is truncated');
    }
}
