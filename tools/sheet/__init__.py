"""Contact sheets of pages, drawn by pinyin-preview."""
