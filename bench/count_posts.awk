# The floor a general tool sets: posts and views per poster of pasted WebBBS
# index pages, counted the plain way. A line holding "(views: N)" is a post;
# the poster's name is what stands before the " -" of the line below it.
{ sub(/\r$/, "") }
have {
  n = index($0, "-"); name = (n > 2) ? substr($0, 1, n - 2) : ""
  posts[name]++; views[name] += v; have = 0
}
{
  line = $0; gsub(/^[ \t]+|[ \t]+$/, "", line); p = index(line, "(views: ")
  if (p) { v = substr(line, p + 8, length(line) - p - 8) + 0; have = 1 }
}
END { for (n in posts) printf "%5d;%s;%d\n", posts[n], n, views[n] }
