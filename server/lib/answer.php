<?php
// How the scripts answer: plain UTF-8 text (a ghost lap: its bytes); a refusal is an HTTP
// 4xx (or 503) with one line, "Refused: " and the reason, and never repeats what was sent.
declare(strict_types=1);

function begin_answer(): void
{
    header('Content-Type: text/plain; charset=utf-8');
    header('Cache-Control: no-store');
}

function refuse(int $status, string $reason): never
{
    http_response_code($status);
    echo "Refused: $reason\n";
    exit;
}

function unavailable(string $script, Throwable $e): never
{
    error_log(database_failure($script, $e));
    refuse(503, 'the leaderboard is not available');
}

// Nothing to hand out for a request that was fine: 404 and that one line.
function nothing_found(string $line): never
{
    http_response_code(404);
    echo "$line\n";
    exit;
}

// Bytes as they are, for the game to read.
function answer_bytes(string $bytes): never
{
    header('Content-Type: application/octet-stream');
    header('Content-Length: ' . strlen($bytes));
    echo $bytes;
    exit;
}
