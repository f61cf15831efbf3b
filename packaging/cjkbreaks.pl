#!/usr/bin/perl
# Prepares a Japanese manual page for groff, which breaks lines only at
# spaces: a break point (\:) between two Japanese letters, none before a
# closing mark or after an opening one; a text line that ends in Japanese
# and is followed by one that starts in Japanese is joined with \c, so the
# source's line ends put no space into a sentence. Headings and the 名前
# section are left as they are, for lexgrog (whatis, apropos).
use strict;
use warnings;
use utf8;
binmode STDIN, ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';

my $cjk = qr/[\p{Han}\p{Hiragana}\p{Katakana}\x{3000}-\x{303F}\x{FF00}-\x{FFEF}…ー・]/;
my $closing = qr/[、。）」』】・ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ）！？：]/;
my $opening = qr/[（「『【]/;

my @lines = <STDIN>;
my $inName = 0;
for my $i (0 .. $#lines) {
    if ($lines[$i] =~ /^\.S[HS]\s*(.*)$/) {
        $inName = $1 eq '名前';
        next;
    }
    next if $inName || $lines[$i] =~ /^\.(TH|\\")/;
    $lines[$i] =~ s/(?<!$opening)($cjk)(?=$cjk)(?!$closing)/$1\\:/g;
    my $next = $i < $#lines ? $lines[$i + 1] : '';
    if ($lines[$i] !~ /^\./ && $next !~ /^\./ && $lines[$i] =~ /$cjk\n\z/ && $next =~ /^$cjk/) {
        $lines[$i] =~ s/\n\z/\\c\n/;
    }
}
print @lines;
